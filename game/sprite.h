// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "arenavalues.h"
#include "walls.h"

#include <cstddef>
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

enum class Goal
{
    none,
    red,  // through the right wall
    blue, // through the left wall
};

// What one move of a moving sprite met.
struct MoveOutcome
{
    // The change of speed the walls gave it (both components of a corner together); 0 when it
    // bounced off none.
    double wall_impulse = 0.0;
    Goal goal = Goal::none;
};

// What a collision did.
struct Contact
{
    // Whether the speeds bounced; false too when the discs did not touch.
    bool bounced = false;
    // The change of the first party's speed along the line of the centres.
    double impulse = 0.0;
    // The moves the collision made of the first party and of the other one.
    MoveOutcome first;
    MoveOutcome second;
};

struct SpriteMoving;

// Both Collide members are defined in collision.cpp, beside the rest of the collision rules.

// Goal posts and free-standing obstacles.
struct SpriteNonMoving : Sprite
{
    using Sprite::Sprite;

    // Mirrors the part of the moving sprite's speed along the line from this obstacle to it,
    // then moves it once more (see SpriteMoving::Move). The outcome's `first` is that move.
    Contact Collide(SpriteMoving& moving, Arena& arena) const;
};

struct SpriteMoving : Sprite
{
    SpriteMoving(double x, double y, int size, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue);

    // The given share of the speed added to the position, then the walls of the arena (and a
    // ball's goals). No friction.
    virtual MoveOutcome Step(Arena& arena, double part) = 0;
    // One whole frame: Step(arena, 1), then the friction.
    MoveOutcome Move(Arena& arena);
    void ApplyFriction(const Arena& arena);
    // Where the disc's top-left corner may go in the arena.
    [[nodiscard]] WallBox Walls(const Arena& arena) const;
    // How much a wall bounce changed a speed; 0 when the walls left it alone.
    [[nodiscard]] static double WallImpulse(double dx_before, double dy_before, double dx_after,
                                            double dy_after);
    virtual void SetSpeed(double dx, double dy);

    [[nodiscard]] double GetSpeed() const;

    // Elastic exchange with another moving sprite if they overlap, a push apart of half the
    // overlap, then one more move of each.
    Contact Collide(SpriteMoving& other, Arena& arena);

    double m_dx = 0.0;
    double m_dy = 0.0;
};

struct SpriteBall : SpriteMoving
{
    using SpriteMoving::SpriteMoving;

    // Also counts a goal in the arena when the ball leaves through a side wall within the
    // goal band.
    MoveOutcome Step(Arena& arena, double part) override;

    // A goal when the walls the ball met include a side wall and its top edge, at that moment
    // `y`, lay strictly within the goal band; it is counted in the arena.
    static Goal CountGoal(Arena& arena, const WallHits& hits, double y);
};

struct SpritePlayer : SpriteMoving
{
    // HEADING is a step of the twenty (any integer; taken modulo twenty).
    SpritePlayer(double x, double y, int heading, int size, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue);

    MoveOutcome Step(Arena& arena, double part) override;

    void Accelerate(); // one pixel per frame more in the facing direction
    void Turn();       // one step, 18 degrees clockwise

    // The facing direction: the step 0 to 19, clockwise from straight up.
    [[nodiscard]] int GetHeading() const { return m_heading; }
    // The same as a bearing, radians clockwise from straight up, in [0, 2pi); for drawing and
    // reading only: the moves take the heading's exact unit vector.
    [[nodiscard]] double GetBearing() const;

    std::int32_t m_heading;
};

} // namespace tamo::qbbl
