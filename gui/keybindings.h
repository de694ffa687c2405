// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"
#include "controls.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace tamo::qbbl {

// Which controls each key holds. A key bound to several controls holds them all, in the order
// of the players, each player's push before its turn; a key bound to none holds nothing.
class KeyBindings
{
public:
    // The keys a match gets unless the players choose others: W and D for red, Up and Right for
    // blue.
    static Controls DefaultControls();

    KeyBindings();
    // One player for each name that has both its keys; a shorter key list serves fewer.
    explicit KeyBindings(const Controls& controls);

    [[nodiscard]] std::vector<Control> ControlsOf(int key) const;
    [[nodiscard]] std::size_t GetPlayers() const { return m_players; }

private:
    std::size_t m_players = 0;
    // In the order the controls act.
    std::vector<std::pair<int, Control>> m_bindings;
};

} // namespace tamo::qbbl
