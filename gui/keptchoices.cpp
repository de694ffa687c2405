// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keptchoices.h"

#include "keybindings.h"

namespace tamo::qbbl {

// Supplies the default choices and turns the players' entries into a match's pilots.
KeptChoices::KeptChoices() : controls(KeyBindings::DefaultControls()), players(kept_player_count) {}

Pilots PilotsOf(const std::vector<PlayerChoice>& players)
{
    Pilots pilots;
    for (const PlayerChoice& player : players) {
        // No level marks a human player, whose kept level is left out.
        pilots.push_back(player.computer ? std::optional(player.level) : std::nullopt);
    }
    return pilots;
}

} // namespace tamo::qbbl
