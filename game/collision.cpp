// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collision.h"

#include "sprite.h"

#include <cmath>

namespace tamo::qbbl {

namespace {

// The unit vector from one centre to another, (x, y) apart at distance d. Only + - * / and
// sqrt: IEEE 754 rounds them exactly, so every machine gets the same bits, where sin, cos and
// atan2 differ between C libraries and CPUs.
struct Normal
{
    double x;
    double y;
};

Normal NormalOf(double x, double y, double d)
{
    // Centres on top of each other: the first party goes straight up, the other straight down.
    if (d == 0.0) {
        return {0.0, 1.0};
    }
    return {x / d, y / d};
}

} // namespace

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

bool Sprite::Overlaps(const Sprite& other) const
{
    const double d = GetDistance(other.m_x - m_x, other.m_y - m_y);
    return d < (m_size + other.m_size) * 0.5;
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
    const Normal n = NormalOf(x, y, d);
    // Only discs that close in on each other exchange their speeds: a pair already leaving each
    // other would be turned back into each other, again and again, and stay locked together.
    const double closing = (m_dx - other.m_dx) * n.x + (m_dy - other.m_dy) * n.y;
    if (closing > 0.0) {
        // Equal masses swap the parts of their speeds along the line of the centres and keep
        // the parts across it: each changes by the speed at which they closed in.
        m_dx -= closing * n.x;
        m_dy -= closing * n.y;
        other.m_dx += closing * n.x;
        other.m_dy += closing * n.y;
        contact.bounced = true;
        contact.impulse = closing;
    }

    // Half the overlap each, away from each other, for a pair already parting too: it parts
    // discs that overlap while drifting apart slowly (or not at all) within a frame or two.
    const double h = (r - d) * 0.5;
    if (sub_steps == 1) {
        // The push goes into the speeds, so it fades with the friction like any speed.
        m_dx -= n.x * h;
        m_dy -= n.y * h;
        other.m_dx += n.x * h;
        other.m_dy += n.y * h;
    } else {
        // In a frame of sub-steps it moves the discs instead: a push into the speeds of discs
        // this fast would add energy with every hit, and without friction they would only get
        // faster.
        m_x -= n.x * h;
        m_y -= n.y * h;
        other.m_x += n.x * h;
        other.m_y += n.y * h;
    }

    contact.first = MoveBy(arena, sub_steps);
    contact.second = other.MoveBy(arena, sub_steps);
    return contact;
}

Contact SpriteNonMoving::Collide(SpriteMoving& moving, Arena& arena, std::size_t sub_steps) const
{
    const double x = moving.m_x - m_x;
    const double y = moving.m_y - m_y;
    const double d = std::sqrt(x * x + y * y);
    if (!(d < (m_size + moving.m_size) * 0.5)) {
        return {};
    }

    const Normal n = NormalOf(x, y, d);
    // A sprite already on its way out is left to leave: mirroring it would send it back in,
    // and it would stay inside, flipping back and forth.
    const double closing = -(moving.m_dx * n.x + moving.m_dy * n.y);
    if (!(closing > 0.0)) {
        return {};
    }

    // A mirror at the rim: the part of the speed along the line from the obstacle changes
    // sign, the part across it stays.
    Contact contact;
    moving.m_dx += 2.0 * closing * n.x;
    moving.m_dy += 2.0 * closing * n.y;
    contact.bounced = true;
    contact.impulse = 2.0 * closing;
    contact.first = moving.MoveBy(arena, sub_steps);
    return contact;
}

} // namespace tamo::qbbl
