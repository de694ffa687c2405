// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collision.h"

#include "contacts.h"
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

bool Sprite::Overlaps(const Sprite& other) const
{
    const double d = GetDistance(other.m_x - m_x, other.m_y - m_y);
    return d < (m_size + other.m_size) * 0.5;
}

double SpriteMoving::GetSpeed() const
{
    return GetDistance(m_dx, m_dy);
}

Contact SpriteMoving::Collide(SpriteMoving& other, Arena& arena)
{
    const double x = other.m_x - m_x;
    const double y = other.m_y - m_y;
    const double d = std::sqrt(x * x + y * y);
    const double r = (m_size + other.m_size) * 0.5;
    if (!(d < r)) {
        return {};
    }

    Contact contact;
    // Centres on top of each other: the first party goes straight up, the other straight down.
    const Direction n = d == 0.0 ? Direction{0.0, 1.0} : Direction{x / d, y / d};
    // Only discs that close in on each other exchange their speeds (the frame's contacts do it
    // the same way): a pair already leaving each other would be turned back into each other,
    // again and again, and stay locked together.
    contact.impulse = Exchange(*this, other, n);
    contact.bounced = contact.impulse > 0.0;

    // Half the overlap each, away from each other, for a pair already parting too. The push
    // goes into the speeds, so it fades with the friction like any speed.
    const double h = (r - d) * 0.5;
    m_dx -= n.x * h;
    m_dy -= n.y * h;
    other.m_dx += n.x * h;
    other.m_dy += n.y * h;

    contact.first = Move(arena);
    contact.second = other.Move(arena);
    return contact;
}

Contact SpriteNonMoving::Collide(SpriteMoving& moving, Arena& arena) const
{
    const double x = moving.m_x - m_x;
    const double y = moving.m_y - m_y;
    const double d = std::sqrt(x * x + y * y);
    if (!(d < (m_size + moving.m_size) * 0.5)) {
        return {};
    }

    // A mirror at the rim: the part of the speed along the line from the obstacle changes
    // sign, the part across it stays. A sprite already on its way out is left to leave:
    // mirroring it would send it back in, and it would stay inside, flipping back and forth.
    Contact contact;
    contact.impulse = Mirror(moving, d == 0.0 ? Direction{0.0, 1.0} : Direction{x / d, y / d});
    if (!(contact.impulse > 0.0)) {
        return {};
    }
    contact.bounced = true;
    contact.first = moving.Move(arena);
    return contact;
}

} // namespace tamo::qbbl
