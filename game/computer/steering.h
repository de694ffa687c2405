// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "computer.h"
#include "computer/vector.h"

namespace tamo::qbbl::computer {

// WANTED cut down to TOP pixels a frame: faster than that, the player can neither stop nor
// turn in time.
[[nodiscard]] Vec LimitSpeed(Vec wanted, double top);

// What to hold to bring the player's speed from SPEED towards WANTED, facing heading step
// HEADING: push when it faces about the way the speed must change, turn (clockwise, the only
// way a player turns) until it does.
[[nodiscard]] Hands SteerTowards(Vec wanted, Vec speed, int heading);

} // namespace tamo::qbbl::computer
