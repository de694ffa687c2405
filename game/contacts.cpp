// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contacts.h"

#include "sprite.h"

#include <cmath>

namespace tamo::qbbl {

// Turns a contact into changed speeds: the unit vector built here from two centres is the line
// along which the two bounces below project speeds, changing only that part and leaving the
// sideways part alone.
Direction DirectionOf(double x, double y)
{
    const double length = std::sqrt(x * x + y * y);
    if (length == 0.0) {
        return {0.0, 1.0};
    }
    return {x / length, y / length};
}

double Exchange(SpriteMoving& first, SpriteMoving& second, Direction n)
{
    const double closing = (first.m_dx - second.m_dx) * n.x + (first.m_dy - second.m_dy) * n.y;
    // Written as a negation so that a NaN also ends here, with both speeds untouched.
    if (!(closing > 0.0)) {
        return 0.0;
    }
    // Speeds of 5 and 2 along n close at 3 and become 2 and 5.
    first.m_dx -= closing * n.x;
    first.m_dy -= closing * n.y;
    second.m_dx += closing * n.x;
    second.m_dy += closing * n.y;
    return closing;
}

double Mirror(SpriteMoving& moving, Direction n)
{
    const double incoming = -(moving.m_dx * n.x + moving.m_dy * n.y);
    if (!(incoming > 0.0)) {
        return 0.0;
    }
    // Once would only stop the disc; twice turns -3 along n into +3.
    moving.m_dx += 2.0 * incoming * n.x;
    moving.m_dy += 2.0 * incoming * n.y;
    return 2.0 * incoming;
}

} // namespace tamo::qbbl
