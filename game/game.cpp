// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include "statehash.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tamo::qbbl {

namespace {

void CheckObstacles(std::size_t obstacles)
{
    if (obstacles < 2) {
        throw std::invalid_argument(
            "a match needs the two posts of the left goal as its first obstacles, got " +
            std::to_string(obstacles) + " obstacles");
    }
}

} // namespace

Game::Game(const ArenaSettings& settings, const std::vector<SpritePlayer>& players,
           const std::vector<SpriteBall>& balls, const std::vector<SpriteNonMoving>& obstacles)
    : m_players(players), m_balls(balls), m_obstacles(obstacles), m_settings(settings)
{
    CheckObstacles(obstacles.size());
    m_arena.width = m_settings.screen_width;
    m_arena.height = m_settings.screen_height;
    m_arena.friction = m_settings.friction;
    m_arena.goal_top = m_obstacles[0].m_y;
    m_arena.goal_bottom = m_obstacles[1].m_y;
}

SpriteMoving& Game::Moving(std::size_t index)
{
    if (index < m_players.size()) {
        return m_players[index];
    }
    return m_balls[index - m_players.size()];
}

Disc Game::MovingDisc(std::size_t index) const
{
    if (index < m_players.size()) {
        return {DiscKind::player, index};
    }
    return {DiscKind::ball, index - m_players.size()};
}

void Game::Record(Disc disc, const MoveOutcome& outcome)
{
    if (outcome.wall_impulse > 0.0) {
        m_events.push_back({FrameEvent::Kind::wall, disc, disc, outcome.wall_impulse});
    }
    if (outcome.goal == Goal::red) {
        m_events.push_back({FrameEvent::Kind::goal_red, disc, disc, 0.0});
    } else if (outcome.goal == Goal::blue) {
        m_events.push_back({FrameEvent::Kind::goal_blue, disc, disc, 0.0});
    }
}

void Game::Record(FrameEvent::Kind kind, Disc first, Disc second, const Contact& contact)
{
    if (contact.bounced) {
        m_events.push_back({kind, first, second, contact.impulse});
    }
    // The moves after the bounce may meet walls and goals too.
    Record(first, contact.first);
    Record(second, contact.second);
}

std::size_t Game::SubSteps() const
{
    // In radii a frame, of the fastest disc.
    double fastest = 1.0;
    const auto consider = [&fastest](const SpriteMoving& sprite) {
        fastest = std::max(fastest, sprite.GetSpeed() / (sprite.m_size * 0.5));
    };
    std::for_each(m_players.begin(), m_players.end(), consider);
    std::for_each(m_balls.begin(), m_balls.end(), consider);
    if (!(fastest > 1.0)) {
        return 1;
    }
    if (!(fastest < static_cast<double>(max_sub_steps))) {
        return max_sub_steps;
    }
    return static_cast<std::size_t>(std::ceil(fastest));
}

void Game::Tick()
{
    m_events.clear();
    // A disc that goes farther in a frame than its radius could pass through another one
    // between two looks; such frames are played in sub-steps short enough for every contact
    // to show. A frame of one step is exactly the frame described for the game.
    const std::size_t steps = SubSteps();
    const std::size_t n = MovingCount();
    for (std::size_t step = 0; step != steps; ++step) {
        for (std::size_t i = 0; i != n; ++i) {
            Record(MovingDisc(i), Moving(i).MoveBy(m_arena, steps));
        }

        // Every pair once, the later sprite as the first party.
        for (std::size_t i = 0; i != n; ++i) {
            for (std::size_t j = 0; j != i; ++j) {
                Record(FrameEvent::Kind::discs_met, MovingDisc(i), MovingDisc(j),
                       Moving(i).Collide(Moving(j), m_arena, steps));
            }
        }

        for (std::size_t o = 0; o != m_obstacles.size(); ++o) {
            for (std::size_t i = 0; i != n; ++i) {
                Record(FrameEvent::Kind::obstacle, MovingDisc(i), Disc{DiscKind::obstacle, o},
                       m_obstacles[o].Collide(Moving(i), m_arena, steps));
            }
        }
    }
    // Sub-steps move without friction: the frame applies it once, as a frame of one step does.
    if (steps != 1) {
        for (std::size_t i = 0; i != n; ++i) {
            Moving(i).ApplyFriction(m_arena);
        }
    }
}

std::uint64_t Game::Hash() const
{
    StateHash hash;
    const auto add_sprite = [&hash](const Sprite& sprite) {
        hash.Add(sprite.m_x);
        hash.Add(sprite.m_y);
        hash.Add(sprite.m_size);
    };
    const auto add_moving = [&hash, &add_sprite](const SpriteMoving& sprite) {
        add_sprite(sprite);
        hash.Add(sprite.m_dx);
        hash.Add(sprite.m_dy);
    };
    // The counts first, so that sprites never shift from one list into another unseen.
    hash.Add(static_cast<std::int64_t>(m_players.size()));
    hash.Add(static_cast<std::int64_t>(m_balls.size()));
    hash.Add(static_cast<std::int64_t>(m_obstacles.size()));
    for (const SpritePlayer& player : m_players) {
        add_moving(player);
        hash.Add(player.m_heading);
    }
    for (const SpriteBall& ball : m_balls) {
        add_moving(ball);
    }
    for (const SpriteNonMoving& obstacle : m_obstacles) {
        add_sprite(obstacle);
    }
    hash.Add(m_arena.width);
    hash.Add(m_arena.height);
    hash.Add(m_arena.friction);
    hash.Add(m_arena.goal_top);
    hash.Add(m_arena.goal_bottom);
    hash.Add(m_arena.goals_right);
    hash.Add(m_arena.goals_left);
    return hash.Value();
}

void Game::Press(std::size_t player, Action action)
{
    SpritePlayer& sprite = m_players.at(player);
    switch (action) {
    case Action::accelerate:
        sprite.Accelerate();
        break;
    case Action::turn:
        sprite.Turn();
        break;
    }
}

} // namespace tamo::qbbl
