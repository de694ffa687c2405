// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "randomplay.h"

#include "action.h"

#include <algorithm>

namespace tamo::qbbl {

// Plays a match with random presses and measures how long discs overlap without a break.
// PlayForStuck works on its own copy of the game, but the generator is shared with the caller and
// moves on. Each frame presses a key if one is due, ticks, then updates a run counter for each
// pair of discs and each disc with each obstacle.
void PressRandom(Game& game, std::mt19937_64& random)
{
    const std::size_t player = random() % game.GetPlayers().size();
    game.Press(player, random() % 2 == 0 ? Action::accelerate : Action::turn);
}

std::vector<const SpriteMoving*> MovingOf(const Game& game)
{
    std::vector<const SpriteMoving*> moving;
    for (const auto& player : game.GetPlayers()) {
        moving.push_back(&player);
    }
    for (const auto& ball : game.GetBalls()) {
        moving.push_back(&ball);
    }
    return moving;
}

Stuck PlayForStuck(Game game, long long frames, std::mt19937_64& random)
{
    // The counts are taken once and size both tables, so they must hold for the whole run.
    const std::size_t n_moving = game.GetPlayers().size() + game.GetBalls().size();
    const std::size_t n_obstacles = game.GetObstacles().size();
    std::vector<long long> run_obstacle(n_moving * n_obstacles, 0);
    std::vector<long long> run_disc(n_moving * n_moving, 0);
    Stuck worst;
    for (long long frame = 0; frame != frames; ++frame) {
        if (frame % 3 == 0) {
            PressRandom(game, random);
        }
        game.Tick();
        const auto moving = MovingOf(game);
        for (std::size_t i = 0; i != n_moving; ++i) {
            for (std::size_t o = 0; o != n_obstacles; ++o) {
                // One row per disc: with 4 obstacles, disc 2 and obstacle 1 share counter 2 * 4 +
                // 1 = 9.
                long long& run = run_obstacle[i * n_obstacles + o];
                run = game.GetObstacles()[o].Overlaps(*moving[i]) ? run + 1 : 0;
                worst.in_obstacle = std::max(worst.in_obstacle, run);
            }
            // Stopping below i meets each pair once and never tests a disc against itself.
            for (std::size_t j = 0; j != i; ++j) {
                long long& run = run_disc[i * n_moving + j];
                run = moving[i]->Overlaps(*moving[j]) ? run + 1 : 0;
                worst.in_disc = std::max(worst.in_disc, run);
            }
        }
    }
    return worst;
}

} // namespace tamo::qbbl
