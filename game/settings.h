// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tamo::qbbl {

// How the two players stand when a match starts.
enum class Formation : std::int32_t
{
    line = 0,          // on the horizontal middle, facing each other
    circle_inward = 1, // opposite each other on an ellipse, facing the centre
    circle_outward = 2 // as circle_inward, facing away from the centre
};

// The arena a match is played in, as chosen in the arena dialog.
struct ArenaSettings
{
    std::int32_t screen_width = 0;
    std::int32_t screen_height = 0;
    std::int32_t n_balls = 0;     // exactly 1 gives one ball, anything else two
    std::int32_t n_obstacles = 0; // exactly 2 gives two free obstacles, anything else none
    Formation formation = Formation::circle_inward;
    double friction = 1.0; // speed factor applied after every move; 1.0 is no friction

    friend bool operator==(const ArenaSettings&, const ArenaSettings&) = default;
};

// Key bindings and names of the players; entry i belongs to player i.
struct Controls
{
    std::vector<int> keys_accel;
    std::vector<int> keys_turn;
    std::vector<std::string> names; // their number is the number of players served
};

} // namespace tamo::qbbl
