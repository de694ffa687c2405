// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/pitch.h"

#include "game.h"

namespace tamo::qbbl::computer {

namespace {

// The keeper stands a ball's width and this many pixels off its own wall: a ball cannot
// squeeze past behind it, and it does not rub along the wall.
constexpr double keeper_wall_gap = 2.0;
// Its own half reaches a little past the middle, so that a ball lying on the middle line is
// somebody's.
constexpr double own_half_share = 0.55;

} // namespace

Pitch MakePitch(const Game& game, std::size_t player)
{
    const auto& posts = game.GetObstacles();
    Pitch pitch{};
    pitch.width = game.GetWidth();
    pitch.height = game.GetHeight();
    pitch.friction = game.GetArena().friction;
    pitch.ball_r = game.GetBalls().front().m_size * 0.5;
    pitch.player_r = game.GetPlayers()[player].m_size * 0.5;
    // The first two obstacles are the posts of the goal band.
    pitch.post_r = posts[0].m_size * 0.5;
    pitch.band_top = posts[0].m_y + pitch.ball_r;
    pitch.band_bottom = posts[1].m_y + pitch.ball_r;
    pitch.clean_top = pitch.band_top + pitch.ball_r + pitch.post_r;
    pitch.clean_bottom = pitch.band_bottom - pitch.ball_r - pitch.post_r;
    pitch.middle_y = (pitch.band_top + pitch.band_bottom) * 0.5;

    pitch.attack_right = player == 0;
    pitch.forward = pitch.attack_right ? 1.0 : -1.0;
    pitch.own_wall_x = pitch.attack_right ? 0.0 : pitch.width;
    pitch.other_wall_x = pitch.attack_right ? pitch.width : 0.0;

    pitch.keeper_x =
        pitch.own_wall_x + pitch.forward * (pitch.player_r + 2.0 * pitch.ball_r + keeper_wall_gap);
    pitch.keeper_top = pitch.band_top + pitch.post_r + pitch.player_r * 0.5;
    pitch.keeper_bottom = pitch.band_bottom - pitch.post_r - pitch.player_r * 0.5;
    if (pitch.keeper_top > pitch.keeper_bottom) {
        // A goal mouth too narrow for the player to move in: it stands in the middle.
        pitch.keeper_top = pitch.middle_y;
        pitch.keeper_bottom = pitch.middle_y;
    }
    pitch.own_half = own_half_share * pitch.width;
    return pitch;
}

} // namespace tamo::qbbl::computer
