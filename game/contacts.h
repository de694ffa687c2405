// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Contacts found where they happen within a frame: when two discs, a disc and an obstacle or a
// disc and a wall meet while each goes its straight line, and what the meeting does to the
// speeds. Only + - * / and sqrt, so that every machine finds the same moments.

#include <cmath>
#include <limits>

namespace tamo::qbbl {

struct SpriteMoving;

// A moment that never comes.
inline constexpr double never = std::numeric_limits<double>::infinity();

// The first moment in [0, limit] at which two discs come within `reach` of each other, their
// offset (px, py) from the first to the second changing by (wx, wy) a frame: 0 when they are
// already that close and closing in, `never` when they are not closing in or do not get there
// by `limit`. Discs that are not closing in never meet: a pair already parting is left to part.
[[nodiscard]] inline double ContactTime(double px, double py, double wx, double wy, double reach,
                                        double limit);

// The first moment in [0, limit] at which a point moving at `speed` along an axis reaches the
// wall at `low` or at `high` on its way out: 0 when it lies beyond one already, whichever way
// it moves; `never` when it gets to neither by `limit`.
[[nodiscard]] double WallTime(double position, double speed, double low, double high, double limit);

// A unit vector.
struct Direction
{
    double x;
    double y;
};

// The direction of (x, y); straight down for the zero vector, as GetAngle gives it bearing pi.
[[nodiscard]] Direction DirectionOf(double x, double y);

// Two discs of equal mass swap the parts of their speeds along `n`, the direction from the
// first to the second, when they close in along it. Returns the speed at which they closed
// in, which is the change of each one's speed along the line; 0 when they did not.
double Exchange(SpriteMoving& first, SpriteMoving& second, Direction n);

// A disc against an obstacle turns the part of its speed along `n`, the direction from the
// obstacle to the disc, when it comes in along it. Returns the change of its speed (twice the
// speed it came in at); 0 when it did not come in.
double Mirror(SpriteMoving& moving, Direction n);

// ContactTime and WallTime are asked of every pair several times a frame: defined here, so that
// the frame can inline them.

inline double ContactTime(double px, double py, double wx, double wy, double reach, double limit)
{
    // The squared distance less reach squared is f(t) = a t^2 + 2 b t + c.
    const double b = px * wx + py * wy;
    if (!(b < 0.0)) {
        return never;
    }
    const double c = px * px + py * py - reach * reach;
    if (c <= 0.0) {
        return 0.0;
    }
    const double a = wx * wx + wy * wy;
    // Still closing in at the limit and not yet there: no root before it. This spares the
    // square root for most pairs that would meet only frames later.
    if (-b >= a * limit && a * limit * limit + 2.0 * b * limit + c > 0.0) {
        return never;
    }
    const double discriminant = b * b - a * c;
    if (discriminant < 0.0) {
        return never;
    }
    // The smaller root, in the form that loses nothing when a is small: the roots' product is
    // c / a.
    const double t = c / (-b + std::sqrt(discriminant));
    return t <= limit ? t : never;
}

inline double WallTime(double position, double speed, double low, double high, double limit)
{
    if (position < low || position > high) {
        return 0.0;
    }
    double t = never;
    if (speed < 0.0) {
        t = (low - position) / speed;
    } else if (speed > 0.0) {
        t = (high - position) / speed;
    }
    return t <= limit ? t : never;
}

} // namespace tamo::qbbl
