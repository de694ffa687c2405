// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sprite.h"

#include "collision.h"
#include "headings.h"

#include <cmath>

namespace tamo::qbbl {

// Moves the arena's round sprites and turns wall contact into bounces, impulses and goals. Move
// runs the virtual Step for a whole frame and then applies friction; Step adds speed to position,
// lets BounceOffWalls correct both, and reports the change. Balls also raise the goal counts in
// the shared arena, while players add thrust along a whole-number heading.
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
    // Friction comes after the step, so a speed of 2 with friction 0.99 still moves 2 pixels this
    // frame and leaves 1.98 for the next. Step called alone leaves the speed without friction.
    const MoveOutcome outcome = Step(arena, 1.0);
    ApplyFriction(arena);
    return outcome;
}

WallBox SpriteMoving::Walls(const Arena& arena) const
{
    // The size comes off because positions are top-left corners: a disc of 20 in a 640 x 400 arena
    // may go from 0 to 620 across and 0 to 380 down.
    return {0.0, 0.0, static_cast<double>(arena.width - m_size),
            static_cast<double>(arena.height - m_size)};
}

double SpriteMoving::WallImpulse(double dx_before, double dy_before, double dx_after,
                                 double dy_after)
{
    if (dx_before == dx_after && dy_before == dy_after) {
        return 0.0;
    }
    // Not hypot, which C libraries round differently: + - * / and sqrt give the same bits
    // everywhere.
    const double ddx = dx_after - dx_before;
    // From (3, 4) to (-3, -4) the differences are -6 and -8, an impulse of 10.
    const double ddy = dy_after - dy_before;
    return std::sqrt(ddx * ddx + ddy * ddy);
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
    // Kept from before the walls, since the bounce changes the members in place and the impulse
    // needs both.
    const double dx = m_dx;
    const double dy = m_dy;
    MoveOutcome outcome;

    // A whole frame's part is 1, and the speed goes into the position unchanged.
    m_x += m_dx * part;
    m_y += m_dy * part;

    // The goal test looks at the top edge before it is clamped vertically, so a ball that
    // leaves through a corner never scores.
    const double y = m_y;
    const WallHits hits = BounceOffWalls(Walls(arena), WallTest::beyond, m_x, m_y, m_dx, m_dy);
    outcome.goal = CountGoal(arena, hits, y);
    outcome.wall_impulse = WallImpulse(dx, dy, m_dx, m_dy);
    return outcome;
}

Goal SpriteBall::CountGoal(Arena& arena, const WallHits& hits, double y)
{
    // A top edge exactly on either limit is no goal.
    if (!(arena.goal_top < y && y < arena.goal_bottom)) {
        return Goal::none;
    }
    if (hits.left) {
        ++arena.goals_left;
        return Goal::blue;
    }
    if (hits.right) {
        ++arena.goals_right;
        return Goal::red;
    }
    return Goal::none;
}

namespace {

constexpr int heading_steps = static_cast<int>(heading_count);

// The remainder keeps the sign of the step, so one more turn is added before the second remainder:
// with twenty steps, -3 becomes 17 and 20 becomes 0. The wide type keeps the sum from overflowing.
constexpr std::int32_t WrapHeading(long long step)
{
    return static_cast<std::int32_t>(((step % heading_steps) + heading_steps) % heading_steps);
}

} // namespace

SpritePlayer::SpritePlayer(double x, double y, int heading, int size, std::uint8_t red,
                           std::uint8_t green, std::uint8_t blue)
    : SpriteMoving(x, y, size, red, green, blue), m_heading(WrapHeading(heading))
{
}

double SpritePlayer::GetBearing() const
{
    return m_heading * (two_pi / heading_steps);
}

MoveOutcome SpritePlayer::Step(Arena& arena, double part)
{
    const double dx = m_dx;
    const double dy = m_dy;

    m_x += m_dx * part;
    m_y += m_dy * part;
    BounceOffWalls(Walls(arena), WallTest::beyond, m_x, m_y, m_dx, m_dy);

    // Players never score.
    return MoveOutcome{WallImpulse(dx, dy, m_dx, m_dy), Goal::none};
}

void SpritePlayer::Accelerate()
{
    // Adds to the present speed instead of replacing it, so thrust against the motion brakes; no
    // limit is applied here.
    const HeadingVector unit = HeadingUnit(m_heading);
    m_dx += unit.x;
    m_dy += unit.y;
}

void SpritePlayer::Turn()
{
    m_heading = WrapHeading(m_heading + 1LL);
}

} // namespace tamo::qbbl
