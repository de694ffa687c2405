// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Seeded random play, as the contacts test and the physics figures both play it: a random
// player pushed or turned at random, and how long discs stay inside one another meanwhile.

#include "game.h"
#include "sprite.h"

#include <random>
#include <vector>

namespace tamo::qbbl {

// A random push or turn of a random player.
void PressRandom(Game& game, std::mt19937_64& random);

// The discs that move, players first, then balls.
[[nodiscard]] std::vector<const SpriteMoving*> MovingOf(const Game& game);

// The longest runs of frames that a moving disc spent inside an obstacle and that two moving
// discs spent inside each other.
struct Stuck
{
    long long in_obstacle = 0;
    long long in_disc = 0;
};

// Plays the match on for `frames` frames with a random push or turn every third frame.
[[nodiscard]] Stuck PlayForStuck(Game game, long long frames, std::mt19937_64& random);

} // namespace tamo::qbbl
