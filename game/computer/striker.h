// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "computer/keeper.h"
#include "computer/pitch.h"
#include "computer/vector.h"

#include <span>

namespace tamo::qbbl::computer {

// Whether the player leaves its place in goal to play the nearest ball: when the ball is in its
// own half (or will come to rest beyond the middle) and either its goal can wait that long or
// the player stands between the ball and its goal with no ball on its way in. KEEPER_DISTANCE
// is how far the player is from its place in goal.
[[nodiscard]] bool GoesForBall(const Pitch& pitch, const BallWatch& watch, double keeper_distance,
                               Vec player);

// How far its aim wanders: across the goal mouth (pixels) and in the shot's direction (the
// tangent of the angle it turns by, clockwise positive).
struct AimWander
{
    double across = 0.0;
    double turn = 0.0;
};

// The way to send the ball at centre BALL, moving at SPEED: at the point of the other goal
// mouth from which it comes back to our side clear of our own goal, past the other player at
// centre OTHER where it can, as far off as the aim wanders, but never back home.
[[nodiscard]] Vec ShotDirection(const Pitch& pitch, Vec ball, Vec speed, Vec other,
                                AimWander wander);

// SHOT, unless the ball at centre BALL, moving at SPEED, has one of OTHERS (the other player,
// the other ball) against its far side: straight on, it would only be pinned between them.
// Then the shot turns 45 degrees, towards the side with more room, so the player comes at the
// ball from another angle and squeezes it out sideways.
[[nodiscard]] Vec Unpinned(const Pitch& pitch, Vec ball, Vec speed, Vec shot,
                           std::span<const Vec> others);

// How fast the player means to go to press the ball on in the direction SHOT: with it when
// behind it in line with the shot, otherwise to that place behind it, round the ball rather
// than through it.
[[nodiscard]] Vec Strike(const Pitch& pitch, Vec ball, Vec speed, Vec shot, Vec player);

} // namespace tamo::qbbl::computer
