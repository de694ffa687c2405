// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "computer.h"
#include "computer/pitch.h"
#include "computer/vector.h"

#include <cstddef>

namespace tamo::qbbl::computer {

// How far ahead the computer follows the balls, in frames.
inline constexpr int horizon = 150;

// The balls as the keeper reads them: which comes to its line first, and which lies nearest.
struct BallWatch
{
    static constexpr double none_coming = 1e9;
    // Frames until the first ball crosses the keeper's line towards its goal.
    double soonest = none_coming;
    // Where that ball crosses the line; the middle of the goal when none does.
    double cross_y = 0.0;
    // The nearest ball to the player, and its speed.
    Vec nearest;
    Vec nearest_speed;
    std::size_t nearest_index = 0;

    [[nodiscard]] bool Coming() const { return soonest <= horizon; }
};

// Carries what was seen DELAY frames ago forward to now, as if nothing had touched the balls
// since, and follows them on from there.
[[nodiscard]] BallWatch WatchBalls(const Pitch& pitch, const Computer::Sight& sight,
                                   std::size_t delay, Vec player);

// Where the keeper stands and how fast it means to get there.
struct Keeping
{
    Vec speed;
    double distance; // from the player to its place
};

// Level with where the coming ball crosses its line (OFFSET pixels off it, as its aim
// wanders), or with the nearest ball when none is coming.
[[nodiscard]] Keeping Keep(const Pitch& pitch, const BallWatch& watch, double offset, Vec player);

} // namespace tamo::qbbl::computer
