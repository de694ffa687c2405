// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <cstdint>
#include <utility>

class QPainter;

namespace tamo::qbbl {

// A disc of the given size, shaded from black at its centre to the full colour at its rim,
// transparent outside the disc (and at every inner pixel that came out pure black).
QPixmap CreateDiscPixmap(int width, int height, std::uint8_t red, std::uint8_t green,
                         std::uint8_t blue);

// The same disc for a screen of `ratio` device pixels per pixel: drawn by the same rule at
// size × ratio device pixels (rounded), and carrying that device pixel ratio, so that it fills
// a size × size rectangle at full resolution. At ratio 1 it is CreateDiscPixmap's.
QPixmap CreateDiscPixmapAtRatio(int size, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                qreal ratio);

// Everything in the arena is a round sprite. Positions are the top-left corner of the square
// that holds the disc, in pixels, y downwards.
struct Sprite
{
    Sprite(double x, double y, int size, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    Sprite(const Sprite&) = default;
    Sprite& operator=(const Sprite&) = default;
    Sprite(Sprite&&) = default;
    Sprite& operator=(Sprite&&) = default;
    virtual ~Sprite();

    virtual void Draw(QPainter& painter) const;

    // Strict: discs whose distance equals the mean of their sizes do not overlap.
    [[nodiscard]] bool Overlaps(const Sprite& other) const;

    double m_x;
    double m_y;
    QPixmap m_pixmap; // shared between copies, never changed after construction
    std::int32_t m_size;
    // The disc's colour, to draw it again for a screen with more device pixels.
    std::uint8_t m_red;
    std::uint8_t m_green;
    std::uint8_t m_blue;

protected:
    // The disc image for the device pixel ratio the painter paints at.
    [[nodiscard]] const QPixmap& PixmapFor(const QPainter& painter) const;

private:
    // m_pixmap at the device pixel ratio last painted at other than 1: made on the first
    // frame at that ratio, not on every frame, and shared by the copies made after it.
    mutable QPixmap m_sharp_pixmap;
};

struct SpriteMoving;

// Both Collide members are defined in collision.cpp, beside the rest of the collision rules.

// Goal posts and free-standing obstacles.
struct SpriteNonMoving : Sprite
{
    using Sprite::Sprite;

    // Mirrors the part of the moving sprite's speed along the line from this obstacle to it,
    // then moves it once more.
    void Collide(SpriteMoving& moving) const;
};

struct SpriteMoving : Sprite
{
    SpriteMoving(double x, double y, int size, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue);

    void Draw(QPainter& painter) const override;
    virtual void Move() = 0;
    virtual void SetSpeed(double dx, double dy);

    [[nodiscard]] double GetDirection() const; // bearing of the speed, in [0, 2pi)
    [[nodiscard]] double GetSpeed() const;

    // Elastic exchange with another moving sprite if they overlap, a push apart of half the
    // overlap, then one more move of each.
    void Collide(SpriteMoving& other);

    static void SetArenaSize(int width, int height);
    static void SetFriction(double friction);

    double m_dx = 0.0;
    double m_dy = 0.0;

    // Arena-wide values: one set per process, written when a Game is built.
    static std::int32_t m_arena_width;
    static std::int32_t m_arena_height;
    static double m_friction;
};

struct SpriteBall : SpriteMoving
{
    using SpriteMoving::SpriteMoving;

    void Move() override;

    static void SetGoalPoles(double top, double bottom);
    static void ResetScore();
    // First the goals through the right wall (red's), then those through the left (blue's).
    [[nodiscard]] static std::pair<int, int> GetScore();

    static double m_goal_top;
    static double m_goal_bottom;
    static std::int32_t m_goals_right;
    static std::int32_t m_goals_left;
};

struct SpritePlayer : SpriteMoving
{
    SpritePlayer(double x, double y, double angle, int size, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue);

    void Draw(QPainter& painter) const override;
    void Move() override;

    void Accelerate(); // one pixel per frame more in the facing direction
    void Turn();       // 18 degrees clockwise; the bearing is never wrapped

    double m_angle; // facing bearing, radians clockwise from straight up
};

} // namespace tamo::qbbl
