// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game.h"
#include "settings.h"
#include "sprite.h"

#include <vector>

namespace tamo::qbbl {

// The sprites a match starts with. Every sprite is 32 pixels wide and starts at rest.
[[nodiscard]] std::vector<SpritePlayer> CreatePlayers(const ArenaSettings& settings);
[[nodiscard]] std::vector<SpriteBall> CreateBalls(const ArenaSettings& settings);
// The four goal posts (left upper, left lower, right upper, right lower), then the two free
// obstacles when asked for.
[[nodiscard]] std::vector<SpriteNonMoving> CreateObstacles(const ArenaSettings& settings);

// The arena an untouched arena dialog gives (a default-made ArenaSettings).
[[nodiscard]] ArenaSettings DefaultArena();

// A match about to start in the arena: the players, the balls and the obstacles it asks for.
[[nodiscard]] Game MakeGame(const ArenaSettings& settings);

} // namespace tamo::qbbl
