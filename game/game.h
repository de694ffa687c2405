// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings.h"
#include "sprite.h"

#include <string>
#include <utility>
#include <vector>

class QPainter;

namespace tamo::qbbl {

// The state of one match. Building a Game resets the score and sets the arena-wide values
// that every sprite reads; copying one leaves them alone.
class Game
{
public:
    Game(const ArenaSettings& settings, const Controls& controls,
         const std::vector<SpritePlayer>& players, const std::vector<SpriteBall>& balls,
         const std::vector<SpriteNonMoving>& obstacles);
    Game(const Game&) = default;
    Game& operator=(const Game&) = default;
    ~Game() = default;

    void Tick();
    // Accelerates or turns every player bound to the key; F2 ends the process with status 1.
    void PressKey(int key);
    void Draw(QPainter& painter) const;

    [[nodiscard]] int GetWidth() const { return m_settings.screen_width; }
    [[nodiscard]] int GetHeight() const { return m_settings.screen_height; }
    // First the red player's goals (through the right wall), then the blue player's.
    [[nodiscard]] std::pair<int, int> GetScore() const;

    [[nodiscard]] const std::vector<SpritePlayer>& GetPlayers() const { return m_players; }
    [[nodiscard]] const std::vector<SpriteBall>& GetBalls() const { return m_balls; }
    [[nodiscard]] const std::vector<SpriteNonMoving>& GetObstacles() const { return m_obstacles; }

private:
    std::vector<SpritePlayer> m_players;
    std::vector<SpriteBall> m_balls;
    std::vector<SpriteNonMoving> m_obstacles;
    ArenaSettings m_settings;
    std::vector<int> m_keys_accel;
    std::vector<int> m_keys_turn;
    std::vector<std::string> m_names;
};

} // namespace tamo::qbbl
