// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "action.h"

#include <cstddef>

namespace tamo::qbbl {

// One of a player's controls: what a key, a pad button or the computer's hand holds, and what
// a match records as acted. Ordered by player, then push before turn.
struct Control
{
    std::size_t player = 0;
    Action action = Action::accelerate;

    friend bool operator==(const Control&, const Control&) = default;
    // Spelled out rather than <=>: moc cannot read <compare>.
    friend constexpr bool operator<(const Control& a, const Control& b)
    {
        return a.player != b.player ? a.player < b.player : a.action < b.action;
    }
};

} // namespace tamo::qbbl
