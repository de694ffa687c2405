// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace tamo::qbbl {
class Game;
}

namespace tamo::qbbl::computer {

// The arena as one player's computer reads it, every length taken from the match: mostly as
// the centre of a ball or of its own player sees it.
struct Pitch
{
    double width;
    double height;
    double friction;
    double ball_r;
    double player_r;
    double post_r;
    // A ball whose centre passes a side wall between these two scores.
    double band_top;
    double band_bottom;
    // Further in than these, a ball clears both posts.
    double clean_top;
    double clean_bottom;
    double middle_y;

    // Which way is forward: +1 for red, who attacks the right wall, -1 for blue.
    bool attack_right;
    double forward;
    double own_wall_x;
    double other_wall_x;

    // The line the keeper keeps, and how far along it: between the posts, its player's rim
    // a little inside them.
    double keeper_x;
    double keeper_top;
    double keeper_bottom;
    // A ball nearer its own wall than this is in its own half (a little past the middle).
    double own_half;
};

// A ball that passes this near a goal mouth's posts is counted as going in: a post knocks it
// either way.
inline constexpr double goal_mouth_margin = 8.0;

[[nodiscard]] Pitch MakePitch(const Game& game, std::size_t player);

} // namespace tamo::qbbl::computer
