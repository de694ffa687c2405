// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace tamo::qbbl {

// The players' keys and names as the controls dialog holds them; entry i belongs to player i.
// Keys are the toolkit's key codes; the match never sees them, only the controls they hold
// (KeyBindings).
struct Controls
{
    std::vector<int> keys_accel;
    std::vector<int> keys_turn;
    std::vector<std::string> names; // their number is the number of players served

    friend bool operator==(const Controls&, const Controls&) = default;
};

} // namespace tamo::qbbl
