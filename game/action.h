// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tamo::qbbl {

// What a player's two controls do. A player's push comes before its turn wherever both act at
// once (a key bound to both), which the order of the values says.
enum class Action
{
    accelerate = 0, // one pixel per frame more in the facing direction
    turn = 1,       // 18 degrees clockwise
};

inline constexpr Action all_actions[] = {Action::accelerate, Action::turn};

} // namespace tamo::qbbl
