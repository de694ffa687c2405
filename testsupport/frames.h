// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading painted frames of the game window: where the red player, the blue player and the
// balls are, told apart by colour, and the white of the counters and the heading lines.

#include <QImage>
#include <QRect>
#include <QRgb>

class QWidget;

namespace testsupport {

enum class Hue
{
    red,
    green,
    blue,
    white
};

// The discs shade from black at the centre to the full colour at the rim; their outer part is
// clearly of one hue.
[[nodiscard]] bool IsOfHue(QRgb pixel, Hue hue);

// The smallest rectangle holding every pixel of the hue; empty when there is none. Images of
// another format than Frame's 32-bit ARGB (a 16-bit screen's, say) are converted first.
[[nodiscard]] QRect BoxOfHue(const QImage& image, Hue hue);

// Whether a game window's image (in the window's own pixels) shows the pause note in its
// middle: light text on a box that is neither light nor the arena's near-black, over most of
// the 200 x 100 pixels around the centre.
[[nodiscard]] bool ShowsPauseNote(const QImage& window);

// Whether a game window's image shows the countdown after a pause: white in the middle of the
// arena (the ring), and no pause note.
[[nodiscard]] bool ShowsCountdownRing(const QImage& window);

// The window as painted now, in 32-bit ARGB whatever the screen's depth.
[[nodiscard]] QImage Frame(QWidget& window);

} // namespace testsupport
