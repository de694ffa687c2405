// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/flight.h"

#include "walls.h"

#include <cmath>

namespace tamo::qbbl::computer {

namespace {

// Slower than this (pixels a frame), or hardly moving across, a ball goes nowhere worth
// weighing.
constexpr double slowest_path = 0.2;
constexpr double slowest_across = 1e-6;
// How far a ball goes with no friction: further than any path is weighed.
constexpr double endless = 1e12;
// The goals a path is followed to.
constexpr int goals_followed = 4;
// A shot that grazes a post may or may not go in.
constexpr double grazing_worth = 0.3;
// A goal against us counts more than one for us.
constexpr double goal_against_worth = 1.2;
// Each goal further down the path counts this much less than the one before.
constexpr double later_goal_share = 0.7;

} // namespace

void Fly(const Pitch& pitch, Vec& c, Vec& s)
{
    // The ball's centre stays a radius from every wall: the match's own wall bounce, on the
    // centre's box.
    const double r = pitch.ball_r;
    c = c + s;
    BounceOffWalls({r, r, pitch.width - r, pitch.height - r}, WallTest::beyond, c.x, c.y, s.x, s.y);
    s = s * pitch.friction;
}

double PathValue(const Pitch& pitch, Vec c, Vec s)
{
    const double speed = Length(s);
    if (speed < slowest_path || std::abs(s.x) < slowest_across) {
        return 0.0;
    }
    const double r = pitch.ball_r;
    const Vec d = s * (1.0 / speed);
    const double range =
        pitch.friction < 1.0 ? speed * pitch.friction / (1.0 - pitch.friction) : endless;
    // The ball's path unfolded: the walls as mirrors, its centre's box as the arena.
    const double lx = pitch.width - 2.0 * r;
    const double ly = pitch.height - 2.0 * r;
    const double x0 = c.x - r;
    const double y0 = c.y - r;
    bool right = d.x > 0;
    double distance = right ? (lx - x0) / d.x : x0 / -d.x;
    const double leg = lx / std::abs(d.x);
    double value = 0.0;
    double weight = 1.0;
    for (int hit = 0; hit != goals_followed && distance <= range; ++hit) {
        // fmod is exact: the same bits from every C library.
        double y = std::fmod(y0 + d.y * distance, 2.0 * ly);
        if (y < 0) {
            y += 2.0 * ly;
        }
        if (y > ly) {
            y = 2.0 * ly - y;
        }
        y += r;
        const bool ours = right == pitch.attack_right;
        if (ours) {
            if (y > pitch.clean_top && y < pitch.clean_bottom) {
                value += weight;
            } else if (y > pitch.band_top && y < pitch.band_bottom) {
                value += grazing_worth * weight;
            }
        } else if (y > pitch.band_top - goal_mouth_margin &&
                   y < pitch.band_bottom + goal_mouth_margin) {
            value -= goal_against_worth * weight;
        }
        weight *= later_goal_share;
        distance += leg;
        right = !right;
    }
    return value;
}

} // namespace tamo::qbbl::computer
