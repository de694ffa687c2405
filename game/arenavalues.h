// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace tamo::qbbl {

// The values every move in one match reads: the walls, the friction and the goal band, and the
// two goal counters the balls raise. Each Game holds its own, so matches side by side (or a
// copy played ahead) never disturb each other.
struct Arena
{
    std::int32_t width = 320;
    std::int32_t height = 200;
    double friction = 0.995; // speed factor after every move; 1.0 is no friction
    // A ball leaving through a side wall scores when its top edge lies strictly inside.
    double goal_top = 100.0;
    double goal_bottom = 300.0;
    std::int32_t goals_right = 0; // through the right wall: the red player's goals
    std::int32_t goals_left = 0;  // through the left wall: the blue player's goals
};

} // namespace tamo::qbbl
