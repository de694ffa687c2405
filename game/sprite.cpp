// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sprite.h"

#include <cmath>

namespace tamo::qbbl {

namespace {

// How much a wall bounce changed a speed; 0 when the walls left it alone.
double WallImpulse(double dx_before, double dy_before, double dx_after, double dy_after)
{
    if (dx_before == dx_after && dy_before == dy_after) {
        return 0.0;
    }
    return std::hypot(dx_after - dx_before, dy_after - dy_before);
}

} // namespace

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

MoveOutcome SpriteMoving::Move(Arena& arena)
{
    const MoveOutcome outcome = Step(arena, 1.0);
    ApplyFriction(arena);
    return outcome;
}

MoveOutcome SpriteMoving::MoveBy(Arena& arena, std::size_t sub_steps)
{
    if (sub_steps == 1) {
        return Move(arena);
    }
    return Step(arena, 1.0 / static_cast<double>(sub_steps));
}

void SpriteMoving::ApplyFriction(const Arena& arena)
{
    m_dx *= arena.friction;
    m_dy *= arena.friction;
}

void SpriteMoving::SetSpeed(double dx, double dy)
{
    m_dx = dx;
    m_dy = dy;
}

MoveOutcome SpriteBall::Step(Arena& arena, double part)
{
    const double x_max = arena.width - m_size;
    const double y_max = arena.height - m_size;
    const double dx = m_dx;
    const double dy = m_dy;
    MoveOutcome outcome;

    // A whole frame's part is 1, and the speed goes into the position unchanged.
    m_x += m_dx * part;
    m_y += m_dy * part;

    // The goal test looks at the top edge before it is clamped vertically, so a ball that
    // leaves through a corner never scores.
    if (m_x < 0.0) {
        if (arena.goal_top < m_y && m_y < arena.goal_bottom) {
            ++arena.goals_left;
            outcome.goal = Goal::blue;
        }
        m_x = 0.0;
        m_dx = std::abs(m_dx);
    } else if (m_x > x_max) {
        if (arena.goal_top < m_y && m_y < arena.goal_bottom) {
            ++arena.goals_right;
            outcome.goal = Goal::red;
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

    outcome.wall_impulse = WallImpulse(dx, dy, m_dx, m_dy);
    return outcome;
}

SpritePlayer::SpritePlayer(double x, double y, double angle, int size, std::uint8_t red,
                           std::uint8_t green, std::uint8_t blue)
    : SpriteMoving(x, y, size, red, green, blue), m_angle(angle)
{
}

MoveOutcome SpritePlayer::Step(Arena& arena, double part)
{
    const double x_max = arena.width - m_size;
    const double y_max = arena.height - m_size;
    const double dx = m_dx;
    const double dy = m_dy;

    m_x += m_dx * part;
    m_y += m_dy * part;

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

    // Players never score.
    return MoveOutcome{WallImpulse(dx, dy, m_dx, m_dy), Goal::none};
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
