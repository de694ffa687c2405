// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "arenavalues.h"

#include <cstdint>

namespace tamo::qbbl {

// Everything in the arena is a round sprite. Positions are the top-left corner of the square
// that holds the disc, in pixels, y downwards. The colour is the disc's full colour at its rim;
// the game window paints the discs from it.
struct Sprite
{
    Sprite(double x, double y, int size, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    Sprite(const Sprite&) = default;
    Sprite& operator=(const Sprite&) = default;
    Sprite(Sprite&&) = default;
    Sprite& operator=(Sprite&&) = default;
    virtual ~Sprite();

    // Strict: discs whose distance equals the mean of their sizes do not overlap.
    [[nodiscard]] bool Overlaps(const Sprite& other) const;

    double m_x;
    double m_y;
    std::int32_t m_size;
    std::uint8_t m_red;
    std::uint8_t m_green;
    std::uint8_t m_blue;
};

struct SpriteMoving;

// Both Collide members are defined in collision.cpp, beside the rest of the collision rules.

// Goal posts and free-standing obstacles.
struct SpriteNonMoving : Sprite
{
    using Sprite::Sprite;

    // Mirrors the part of the moving sprite's speed along the line from this obstacle to it,
    // then moves it once more.
    void Collide(SpriteMoving& moving, Arena& arena) const;
};

struct SpriteMoving : Sprite
{
    SpriteMoving(double x, double y, int size, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue);

    // One frame: the speed added to the position, the walls of the arena, the friction.
    virtual void Move(Arena& arena) = 0;
    virtual void SetSpeed(double dx, double dy);

    [[nodiscard]] double GetDirection() const; // bearing of the speed, in [0, 2pi)
    [[nodiscard]] double GetSpeed() const;

    // Elastic exchange with another moving sprite if they overlap, a push apart of half the
    // overlap, then one more move of each.
    void Collide(SpriteMoving& other, Arena& arena);

    double m_dx = 0.0;
    double m_dy = 0.0;
};

struct SpriteBall : SpriteMoving
{
    using SpriteMoving::SpriteMoving;

    // Also counts a goal in the arena when the ball leaves through a side wall within the
    // goal band.
    void Move(Arena& arena) override;
};

struct SpritePlayer : SpriteMoving
{
    SpritePlayer(double x, double y, double angle, int size, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue);

    void Move(Arena& arena) override;

    void Accelerate(); // one pixel per frame more in the facing direction
    void Turn();       // 18 degrees clockwise; the bearing is never wrapped

    double m_angle; // facing bearing, radians clockwise from straight up
};

} // namespace tamo::qbbl
