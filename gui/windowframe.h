// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

namespace tamo::qbbl {

// The room a window's frame and title bar take on the desktop: an arena that leaves it stays
// whole on the screen.
inline constexpr QSize window_frame_room{8, 50};

} // namespace tamo::qbbl
