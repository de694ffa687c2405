// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/steering.h"

#include "headings.h"

namespace tamo::qbbl::computer {

namespace {

// A speed this close to the wanted one (pixels a frame) needs nothing done.
constexpr double close_enough = 0.6;
// A push goes only when the speed must change within 0.55 radians of the facing, and by more
// than half a push along it. Angles are compared through their cosines and sines, written
// out (each the double nearest the true value) rather than computed, as headings.h does.
constexpr double cos_push_cone = 0.8525245220595058;
constexpr double least_push = 0.5;
// Turning goes clockwise only: a miss of more than 0.16 radians clockwise is turned for, but
// one of up to 0.55 radians the other way is better pushed through than turned all the way
// round for.
constexpr double sin_turn_clockwise = 0.15931820661424595;
constexpr double sin_turn_anticlockwise = 0.5226872289306592;

} // namespace

Vec LimitSpeed(Vec wanted, double top)
{
    return Length(wanted) > top ? Unit(wanted) * top : wanted;
}

Hands SteerTowards(Vec wanted, Vec speed, int heading)
{
    Hands hands;
    const Vec error = wanted - speed;
    const double size = Length(error);
    if (size < close_enough) {
        return hands;
    }
    const HeadingVector unit = HeadingUnit(heading);
    const Vec facing{unit.x, unit.y};
    // The cosine and sine (clockwise positive) of the angle from the facing to the change of
    // speed, each times its size.
    const double along = Dot(facing, error);
    const double clockwise = Cross(facing, error);
    hands.push = along > cos_push_cone * size && along > least_push;
    const bool near_enough = along > 0.0 && clockwise <= sin_turn_clockwise * size &&
                             clockwise >= -sin_turn_anticlockwise * size;
    hands.turn = !near_enough;
    return hands;
}

} // namespace tamo::qbbl::computer
