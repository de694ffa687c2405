// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game.h"

#include <cstring>
#include <vector>

namespace tamo::qbbl {

// Everything that moves and the score, in one list, to compare two matches bit for bit (and,
// unlike the state hash, to show where they part when a comparison fails).
inline std::vector<double> State(const Game& game)
{
    std::vector<double> state;
    for (const auto& player : game.GetPlayers()) {
        state.insert(state.end(), {player.m_x, player.m_y, player.m_dx, player.m_dy,
                                   static_cast<double>(player.GetHeading())});
    }
    for (const auto& ball : game.GetBalls()) {
        state.insert(state.end(), {ball.m_x, ball.m_y, ball.m_dx, ball.m_dy});
    }
    const auto [red, blue] = game.GetScore();
    state.insert(state.end(), {double(red), double(blue)});
    return state;
}

// The same bits, where == would take 0.0 for -0.0.
inline bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

} // namespace tamo::qbbl
