// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tamo::qbbl {

// What a player's two keys do. The values are the action numbers of the held-key repeat's
// controls (PlayerControl in keyrepeat.h).
enum class Action
{
    accelerate = 0, // one pixel per frame more in the facing direction
    turn = 1,       // 18 degrees clockwise
};

} // namespace tamo::qbbl
