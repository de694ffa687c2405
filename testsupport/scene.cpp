// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene.h"

#include "arena.h"
#include "settings.h"
#include "sprite.h"

#include <vector>

namespace tamo::qbbl {

// Assembles a match from three positions and speeds, with red as player 0, blue as player 1 and
// one size for all three discs.
Game Scene(Moving red, Moving blue, Moving ball)
{
    const ArenaSettings settings;
    std::vector<SpritePlayer> players{SpritePlayer(red.x, red.y, 0, scene_disc, 255, 0, 0),
                                      SpritePlayer(blue.x, blue.y, 0, scene_disc, 0, 0, 255)};
    players[0].SetSpeed(red.dx, red.dy);
    players[1].SetSpeed(blue.dx, blue.dy);
    std::vector<SpriteBall> balls{SpriteBall(ball.x, ball.y, scene_disc, 0, 255, 0)};
    balls[0].SetSpeed(ball.dx, ball.dy);
    // The obstacles come from the same settings as the game, so both describe one arena.
    return Game(settings, players, balls, CreateObstacles(settings));
}

} // namespace tamo::qbbl
