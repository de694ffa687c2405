// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sprite.h"

#include <cmath>

namespace tamo::qbbl {

Sprite::Sprite(double x, double y, int size, std::uint8_t red, std::uint8_t green,
               std::uint8_t blue)
    : m_x(x), m_y(y), m_size(size), m_red(red), m_green(green), m_blue(blue)
{
}

Sprite::~Sprite() = default;

SpriteMoving::SpriteMoving(double x, double y, int size, std::uint8_t red, std::uint8_t green,
                           std::uint8_t blue)
    : Sprite(x, y, size, red, green, blue)
{
}

void SpriteMoving::SetSpeed(double dx, double dy)
{
    m_dx = dx;
    m_dy = dy;
}

void SpriteBall::Move(Arena& arena)
{
    const double x_max = arena.width - m_size;
    const double y_max = arena.height - m_size;

    m_x += m_dx;
    m_y += m_dy;

    // The goal test looks at the top edge before it is clamped vertically, so a ball that
    // leaves through a corner never scores.
    if (m_x < 0.0) {
        if (arena.goal_top < m_y && m_y < arena.goal_bottom) {
            ++arena.goals_left;
        }
        m_x = 0.0;
        m_dx = std::abs(m_dx);
    } else if (m_x > x_max) {
        if (arena.goal_top < m_y && m_y < arena.goal_bottom) {
            ++arena.goals_right;
        }
        m_x = x_max;
        m_dx = -std::abs(m_dx);
    }

    if (m_y < 0.0) {
        m_y = 0.0;
        m_dy = std::abs(m_dy);
    } else if (m_y > y_max) {
        m_y = y_max;
        m_dy = -std::abs(m_dy);
    }

    m_dx *= arena.friction;
    m_dy *= arena.friction;
}

SpritePlayer::SpritePlayer(double x, double y, double angle, int size, std::uint8_t red,
                           std::uint8_t green, std::uint8_t blue)
    : SpriteMoving(x, y, size, red, green, blue), m_angle(angle)
{
}

void SpritePlayer::Move(Arena& arena)
{
    const double x_max = arena.width - m_size;
    const double y_max = arena.height - m_size;

    m_x += m_dx;
    m_y += m_dy;

    // Absolute values rather than negation: a player beyond a wall and already heading back
    // keeps heading back.
    if (m_x < 0.0) {
        m_x = 0.0;
        m_dx = std::abs(m_dx);
    }
    if (m_y < 0.0) {
        m_y = 0.0;
        m_dy = std::abs(m_dy);
    }
    if (m_x > x_max) {
        m_x = x_max;
        m_dx = -std::abs(m_dx);
    }
    if (m_y > y_max) {
        m_y = y_max;
        m_dy = -std::abs(m_dy);
    }

    m_dx *= arena.friction;
    m_dy *= arena.friction;
}

void SpritePlayer::Accelerate()
{
    m_dx += std::sin(m_angle);
    m_dy -= std::cos(m_angle);
}

void SpritePlayer::Turn()
{
    m_angle += 0.3141592653589793;
}

} // namespace tamo::qbbl
