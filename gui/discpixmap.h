// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <cstdint>

namespace tamo::qbbl {

// A disc of the given size, shaded from black at its centre to the full colour at its rim,
// transparent outside the disc (and at every inner pixel that came out pure black).
QPixmap CreateDiscPixmap(int width, int height, std::uint8_t red, std::uint8_t green,
                         std::uint8_t blue);

// The same disc for a screen of `ratio` device pixels per pixel: drawn by the same rule at
// size × ratio device pixels (rounded), and carrying that device pixel ratio, so that it fills
// a size × size rectangle at full resolution. At ratio 1 it is CreateDiscPixmap's.
QPixmap CreateDiscPixmapAtRatio(int size, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                qreal ratio);

} // namespace tamo::qbbl
