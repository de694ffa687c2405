// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/steering.h"

#include "collision.h"

#include <cmath>

namespace tamo::qbbl::computer {

namespace {

// A speed this close to the wanted one (pixels a frame) needs nothing done.
constexpr double close_enough = 0.6;
// A push goes within this angle (radians) of where the speed must change, and only when
// that change along the facing is more than half a push.
constexpr double push_cone = 0.55;
constexpr double least_push = 0.5;
// Turning goes clockwise only: a small miss the other way is better pushed through than
// turned all the way round for.
constexpr double turn_from_clockwise = 0.16;
constexpr double turn_from_anticlockwise = 0.55;

// The unit vector of a bearing: clockwise from straight up, y downwards.
Vec Heading(double bearing)
{
    return {std::sin(bearing), -std::cos(bearing)};
}

} // namespace

Vec LimitSpeed(Vec wanted, double top)
{
    return Length(wanted) > top ? Unit(wanted) * top : wanted;
}

Hands SteerTowards(Vec wanted, Vec speed, double bearing)
{
    Hands hands;
    const Vec error = wanted - speed;
    if (Length(error) < close_enough) {
        return hands;
    }
    const double want = GetAngle(error.x, error.y);
    const double off = std::remainder(want - bearing, two_pi); // clockwise positive
    const double along_facing = Dot(error, Heading(bearing));
    hands.push = std::abs(off) < push_cone && along_facing > least_push;
    hands.turn = off > turn_from_clockwise || off < -turn_from_anticlockwise;
    return hands;
}

} // namespace tamo::qbbl::computer
