// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include <QPainter>
#include <Qt>
#include <cstdlib>
#include <functional>

namespace tamo::qbbl {

namespace {

constexpr int key_exit = Qt::Key_F2;

} // namespace

Game::Game(const ArenaSettings& settings, const Controls& controls,
           const std::vector<SpritePlayer>& players, const std::vector<SpriteBall>& balls,
           const std::vector<SpriteNonMoving>& obstacles)
    : m_players(players), m_balls(balls), m_obstacles(obstacles), m_settings(settings),
      m_keys_accel(controls.keys_accel), m_keys_turn(controls.keys_turn), m_names(controls.names)
{
    SpriteBall::ResetScore();
    SpriteMoving::SetFriction(m_settings.friction);
    SpriteMoving::SetArenaSize(m_settings.screen_width, m_settings.screen_height);
    SpriteBall::SetGoalPoles(m_obstacles[0].m_y, m_obstacles[1].m_y);
}

void Game::Tick()
{
    std::vector<std::reference_wrapper<SpriteMoving>> moving;
    moving.reserve(m_players.size() + m_balls.size());
    for (auto& player : m_players) {
        moving.emplace_back(player);
    }
    for (auto& ball : m_balls) {
        moving.emplace_back(ball);
    }

    for (SpriteMoving& sprite : moving) {
        sprite.Move();
    }

    // Every pair once, the later sprite as the first party.
    for (std::size_t i = 0; i != moving.size(); ++i) {
        for (std::size_t j = 0; j != i; ++j) {
            moving[i].get().Collide(moving[j].get());
        }
    }

    for (const auto& obstacle : m_obstacles) {
        for (SpriteMoving& sprite : moving) {
            obstacle.Collide(sprite);
        }
    }
}

void Game::PressKey(int key)
{
    for (std::size_t i = 0; i != m_names.size(); ++i) {
        if (key == m_keys_accel[i]) {
            m_players[i].Accelerate();
        }
        if (key == m_keys_turn[i]) {
            m_players[i].Turn();
        }
    }
    if (key == key_exit) {
        // No window is closed first: the key leaves the program on the spot.
        std::exit(1);
    }
}

void Game::Draw(QPainter& painter) const
{
    std::vector<std::reference_wrapper<const Sprite>> sprites;
    sprites.reserve(m_players.size() + m_balls.size() + m_obstacles.size());
    for (const auto& player : m_players) {
        sprites.emplace_back(player);
    }
    for (const auto& ball : m_balls) {
        sprites.emplace_back(ball);
    }
    for (const auto& obstacle : m_obstacles) {
        sprites.emplace_back(obstacle);
    }
    for (const Sprite& sprite : sprites) {
        sprite.Draw(painter);
    }
}

std::pair<int, int> Game::GetScore() const
{
    return SpriteBall::GetScore();
}

} // namespace tamo::qbbl
