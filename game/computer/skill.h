// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "level.h"

#include <cstddef>

namespace tamo::qbbl::computer {

// What sets one level apart: how late it sees the match and how far its aim wanders, as
// standard deviations drawn afresh every now and then. The levels share every other rule.
struct Skill
{
    // Frames of 20 ms between a frame happening and the computer acting on it.
    std::size_t delay;
    // Across the goal mouth, in pixels, from the point it means to aim at.
    double aim_across_sd;
    // In the direction of a shot: the tangent of the angle it turns by (about the angle in
    // radians, for small ones).
    double shot_turn_sd;
    // How far off the ball's line the keeper stands, in pixels.
    double keeper_offset_sd;
};

inline constexpr Skill easy_skill{
    .delay = 24, .aim_across_sd = 40.0, .shot_turn_sd = 0.30, .keeper_offset_sd = 30.0};
inline constexpr Skill normal_skill{
    .delay = 10, .aim_across_sd = 40.0, .shot_turn_sd = 0.30, .keeper_offset_sd = 30.0};
// Sees at once and aims true.
inline constexpr Skill hard_skill{
    .delay = 0, .aim_across_sd = 0.0, .shot_turn_sd = 0.0, .keeper_offset_sd = 0.0};

[[nodiscard]] constexpr const Skill& SkillOf(Level level)
{
    switch (level) {
    case Level::easy:
        return easy_skill;
    case Level::normal:
        return normal_skill;
    case Level::hard:
        return hard_skill;
    }
    return hard_skill;
}

// The fastest a player goes, in pixels a frame. A hard knock sends the ball, and whoever it
// meets next, flying about the arena faster than anyone can follow, and a player can only
// stop or turn as soon as it sees where it is going: the later it sees the match, the more
// gently it must go to keep the ball and itself in hand.
[[nodiscard]] constexpr double TopSpeed(std::size_t delay)
{
    constexpr double at_once = 1.5;
    // The delay, in frames, at which the top speed is halved.
    constexpr double halving_delay = 48.0;
    return at_once / (1.0 + static_cast<double>(delay) / halving_delay);
}

} // namespace tamo::qbbl::computer
