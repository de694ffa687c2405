// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/keeper.h"

#include "computer/flight.h"

#include <algorithm>

namespace tamo::qbbl::computer {

namespace {

// Nearer its place than this (pixels), the keeper stands still.
constexpr double close_enough = 2.0;
// It goes to its place the faster the further away it is: pixels a frame for every pixel of
// the way, on top of a least speed, up to a most.
constexpr double speed_per_pixel = 0.12;
constexpr double least_speed = 0.3;
constexpr double most_speed = 6.0;
// Further than any ball lies.
constexpr double far_away = 1e9;

} // namespace

BallWatch WatchBalls(const Pitch& pitch, const Computer::Sight& sight, std::size_t delay,
                     Vec player)
{
    BallWatch watch;
    watch.cross_y = pitch.middle_y;
    double nearest = far_away;
    for (std::size_t i = 0; i != sight.n_balls; ++i) {
        Vec c{sight.balls[i].x, sight.balls[i].y};
        Vec s{sight.balls[i].dx, sight.balls[i].dy};
        // Forward over the frames it has not seen yet, as if nothing touched the ball.
        for (std::size_t t = 0; t != delay; ++t) {
            Fly(pitch, c, s);
        }
        if (const double d = Length(c - player); d < nearest) {
            nearest = d;
            watch.nearest = c;
            watch.nearest_speed = s;
            watch.nearest_index = i;
        }
        for (int t = 0; t < horizon; ++t) {
            const double before = c.x - pitch.keeper_x;
            Fly(pitch, c, s);
            const double after = c.x - pitch.keeper_x;
            if (before * after <= 0.0 && s.x * pitch.forward < 0.0) {
                if (t < watch.soonest) {
                    watch.soonest = t;
                    watch.cross_y = c.y;
                }
                break;
            }
        }
    }
    return watch;
}

Keeping Keep(const Pitch& pitch, const BallWatch& watch, double offset, Vec player)
{
    Vec place{pitch.keeper_x,
              std::clamp(watch.cross_y + offset, pitch.keeper_top, pitch.keeper_bottom)};
    if (!watch.Coming()) {
        // Nothing on its way: wait level with the nearest ball.
        place.y = std::clamp(watch.nearest.y, pitch.keeper_top, pitch.keeper_bottom);
    }
    const Vec way = place - player;
    const double distance = Length(way);
    const Vec speed =
        distance < close_enough
            ? Vec{0.0, 0.0}
            : Unit(way) * std::min(most_speed, speed_per_pixel * distance + least_speed);
    return {speed, distance};
}

} // namespace tamo::qbbl::computer
