// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A match set up by hand: the default arena without friction, two players and one ball placed
// and set moving where a case needs them, for goals, own goals and shots that come when a case
// says.

#include "game.h"

namespace tamo::qbbl {

// The discs' size in the default arena.
inline constexpr int scene_disc = 32;
// A ball's top edge at this height lies inside either goal mouth of the default arena.
inline constexpr double scene_mouth_y = 184.0;

struct Moving
{
    double x;
    double y;
    double dx;
    double dy = 0;
};

// The 640x400 arena without friction, with red, blue and the ball where the case puts them.
[[nodiscard]] Game Scene(Moving red, Moving blue, Moving ball);

} // namespace tamo::qbbl
