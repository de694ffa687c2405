// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collision.h"

#include "sprite.h"

#include <cmath>

namespace tamo::qbbl {

double GetAngle(double dx, double dy)
{
    // atan2 with the horizontal part first measures from straight down, anticlockwise.
    double t = std::fmod(pi - std::atan2(dx, dy), two_pi);
    if (t < 0.0) {
        t += two_pi;
    }
    return t;
}

double GetDistance(double dx, double dy)
{
    return std::sqrt(dx * dx + dy * dy);
}

void DoPerfectElasticCollision(double phi, double& angle1, double& speed1, double& angle2,
                               double& speed2)
{
    const double p1 = speed1 * std::cos(phi - angle1);
    const double t1 = speed1 * std::sin(phi - angle1);
    const double p2 = speed2 * std::cos(phi + pi - angle2);
    const double t2 = speed2 * std::sin(phi + pi - angle2);

    const double dx1 = t1 * std::sin(phi + three_half_pi) + p2 * std::sin(phi + pi);
    const double dy1 = -t1 * std::cos(phi + three_half_pi) - p2 * std::cos(phi + pi);
    const double dx2 = t2 * std::sin(phi + half_pi) + p1 * std::sin(phi);
    const double dy2 = -t2 * std::cos(phi + half_pi) - p1 * std::cos(phi);

    angle1 = GetAngle(dx1, dy1);
    speed1 = GetDistance(dx1, dy1);
    angle2 = GetAngle(dx2, dy2);
    speed2 = GetDistance(dx2, dy2);
}

bool Sprite::Overlaps(const Sprite& other) const
{
    const double d = GetDistance(other.m_x - m_x, other.m_y - m_y);
    return d < (m_size + other.m_size) * 0.5;
}

double SpriteMoving::GetDirection() const
{
    return GetAngle(m_dx, m_dy);
}

double SpriteMoving::GetSpeed() const
{
    return GetDistance(m_dx, m_dy);
}

Contact SpriteMoving::Collide(SpriteMoving& other, Arena& arena, std::size_t sub_steps)
{
    const double x = other.m_x - m_x;
    const double y = other.m_y - m_y;
    const double d = std::sqrt(x * x + y * y);
    const double r = (m_size + other.m_size) * 0.5;
    if (!(d < r)) {
        return {};
    }

    Contact contact;
    const double phi = GetAngle(x, y);
    // Only discs that close in on each other exchange their speeds: a pair already leaving each
    // other would be turned back into each other, again and again, and stay locked together.
    const double closing =
        (m_dx - other.m_dx) * std::sin(phi) - (m_dy - other.m_dy) * std::cos(phi);
    if (closing > 0.0) {
        double a1 = GetDirection();
        double s1 = GetSpeed();
        double a2 = other.GetDirection();
        double s2 = other.GetSpeed();
        DoPerfectElasticCollision(phi, a1, s1, a2, s2);
        SetSpeed(std::sin(a1) * s1, -std::cos(a1) * s1);
        other.SetSpeed(std::sin(a2) * s2, -std::cos(a2) * s2);
        contact.bounced = true;
        // Equal masses: each takes the other's speed along the line, so each changes by the
        // speed at which they closed in.
        contact.impulse = closing;
    }

    // Half the overlap each, away from each other, for a pair already parting too: it parts
    // discs that overlap while drifting apart slowly (or not at all) within a frame or two.
    const double h = (r - d) * 0.5;
    const double ux = std::sin(phi);
    const double uy = -std::cos(phi);
    if (sub_steps == 1) {
        // The push goes into the speeds, so it fades with the friction like any speed.
        m_dx += std::sin(phi + pi) * h;
        m_dy += -std::cos(phi + pi) * h;
        other.m_dx += ux * h;
        other.m_dy += uy * h;
    } else {
        // In a frame of sub-steps it moves the discs instead: a push into the speeds of discs
        // this fast would add energy with every hit, and without friction they would only get
        // faster.
        m_x -= ux * h;
        m_y -= uy * h;
        other.m_x += ux * h;
        other.m_y += uy * h;
    }

    contact.first = MoveBy(arena, sub_steps);
    contact.second = other.MoveBy(arena, sub_steps);
    return contact;
}

Contact SpriteNonMoving::Collide(SpriteMoving& moving, Arena& arena, std::size_t sub_steps) const
{
    if (!Overlaps(moving)) {
        return {};
    }

    const double phi = GetAngle(moving.m_x - m_x, moving.m_y - m_y);
    // A sprite already on its way out is left to leave: mirroring it would send it back in,
    // and it would stay inside, flipping back and forth.
    const double closing = moving.m_dy * std::cos(phi) - moving.m_dx * std::sin(phi);
    if (!(closing > 0.0)) {
        return {};
    }

    Contact contact;
    double am = moving.GetDirection();
    double sm = moving.GetSpeed();
    // An obstacle acts as a party coming at the sprite with its own speed reversed, which
    // mirrors the sprite's speed at the rim.
    double a1 = am + pi;
    double s1 = sm;
    DoPerfectElasticCollision(phi, a1, s1, am, sm);
    moving.SetSpeed(std::sin(am) * sm, -std::cos(am) * sm);
    contact.bounced = true;
    contact.impulse = 2.0 * closing;
    contact.first = moving.MoveBy(arena, sub_steps);
    return contact;
}

} // namespace tamo::qbbl
