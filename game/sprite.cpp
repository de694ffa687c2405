// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sprite.h"

#include "collision.h"

#include <QBitmap>
#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace tamo::qbbl {

// Arena-wide values; the first Game overwrites them before anything moves.
std::int32_t SpriteMoving::m_arena_width = 320;
std::int32_t SpriteMoving::m_arena_height = 200;
double SpriteMoving::m_friction = 0.995;
double SpriteBall::m_goal_top = 100.0;
double SpriteBall::m_goal_bottom = 300.0;
std::int32_t SpriteBall::m_goals_right = 0;
std::int32_t SpriteBall::m_goals_left = 0;

QPixmap CreateDiscPixmap(int width, int height, std::uint8_t red, std::uint8_t green,
                         std::uint8_t blue)
{
    // The pixmap has the screen's pixel format (two bytes a pixel on a 16-bit screen); the
    // loop below writes 32-bit words, so it works on a 32-bit copy.
    QPixmap pixmap(width, height);
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);

    const double cx = width * 0.5;
    const double cy = height * 0.5;
    const double radius = std::min(cy, cx);
    for (int i = 0; i != height; ++i) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(i));
        for (int j = 0; j != width; ++j) {
            // Whole-number coordinates, not pixel centres: the shade is off by half a pixel.
            const double d = std::sqrt((i - cy) * (i - cy) + (j - cx) * (j - cx));
            if (d <= radius) {
                const int r = static_cast<int>(d / radius * red);
                const int g = static_cast<int>(d / radius * green);
                const int b = static_cast<int>(d / radius * blue);
                line[j] = qRgba(r, g, b, 255);
            } else {
                line[j] = 0;
            }
        }
    }

    pixmap = QPixmap::fromImage(image);
    // Pure black pixels (outside the disc, and its very centre) become see-through.
    pixmap.setMask(pixmap.createMaskFromColor(QColor(0, 0, 0, 0).rgb(), Qt::MaskInColor));
    return pixmap;
}

QPixmap CreateDiscPixmapAtRatio(int size, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                qreal ratio)
{
    const int device_size = qRound(size * ratio);
    QPixmap pixmap = CreateDiscPixmap(device_size, device_size, red, green, blue);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

Sprite::Sprite(double x, double y, int size, std::uint8_t red, std::uint8_t green,
               std::uint8_t blue)
    : m_x(x), m_y(y), m_pixmap(CreateDiscPixmap(size, size, red, green, blue)), m_size(size),
      m_red(red), m_green(green), m_blue(blue)
{
}

Sprite::~Sprite() = default;

const QPixmap& Sprite::PixmapFor(const QPainter& painter) const
{
    const qreal ratio = painter.device()->devicePixelRatio();
    if (ratio == 1.0) {
        return m_pixmap;
    }
    // A 32-pixel image blown up to 64 device pixels would show its pixels as 2 x 2 blocks.
    if (m_sharp_pixmap.isNull() || m_sharp_pixmap.devicePixelRatio() != ratio) {
        m_sharp_pixmap = CreateDiscPixmapAtRatio(m_size, m_red, m_green, m_blue, ratio);
    }
    return m_sharp_pixmap;
}

void Sprite::Draw(QPainter& painter) const
{
    painter.drawPixmap(QRect(static_cast<int>(m_x), static_cast<int>(m_y), m_size, m_size),
                       PixmapFor(painter));
}

SpriteMoving::SpriteMoving(double x, double y, int size, std::uint8_t red, std::uint8_t green,
                           std::uint8_t blue)
    : Sprite(x, y, size, red, green, blue)
{
}

void SpriteMoving::Draw(QPainter& painter) const
{
    Sprite::Draw(painter);
}

void SpriteMoving::SetSpeed(double dx, double dy)
{
    m_dx = dx;
    m_dy = dy;
}

void SpriteMoving::SetArenaSize(int width, int height)
{
    m_arena_width = width;
    m_arena_height = height;
}

void SpriteMoving::SetFriction(double friction)
{
    m_friction = friction;
}

void SpriteBall::Move()
{
    const double x_max = m_arena_width - m_size;
    const double y_max = m_arena_height - m_size;

    m_x += m_dx;
    m_y += m_dy;

    // The goal test looks at the top edge before it is clamped vertically, so a ball that
    // leaves through a corner never scores.
    if (m_x < 0.0) {
        if (m_goal_top < m_y && m_y < m_goal_bottom) {
            ++m_goals_left;
        }
        m_x = 0.0;
        m_dx = std::abs(m_dx);
    } else if (m_x > x_max) {
        if (m_goal_top < m_y && m_y < m_goal_bottom) {
            ++m_goals_right;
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

    m_dx *= m_friction;
    m_dy *= m_friction;
}

void SpriteBall::SetGoalPoles(double top, double bottom)
{
    m_goal_top = top;
    m_goal_bottom = bottom;
}

void SpriteBall::ResetScore()
{
    m_goals_right = 0;
    m_goals_left = 0;
}

std::pair<int, int> SpriteBall::GetScore()
{
    return {m_goals_right, m_goals_left};
}

SpritePlayer::SpritePlayer(double x, double y, double angle, int size, std::uint8_t red,
                           std::uint8_t green, std::uint8_t blue)
    : SpriteMoving(x, y, size, red, green, blue), m_angle(angle)
{
}

void SpritePlayer::Draw(QPainter& painter) const
{
    Sprite::Draw(painter);
    const double r = m_size * 0.5;
    const double cx = m_x + r;
    const double cy = m_y + r;
    painter.drawLine(static_cast<int>(cx), static_cast<int>(cy),
                     static_cast<int>(cx + std::sin(m_angle) * r),
                     static_cast<int>(cy - std::cos(m_angle) * r));
}

void SpritePlayer::Move()
{
    const double x_max = m_arena_width - m_size;
    const double y_max = m_arena_height - m_size;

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

    m_dx *= m_friction;
    m_dy *= m_friction;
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
