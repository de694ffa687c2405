// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "arenachoices.h"
#include "controls.h"
#include "level.h"
#include "recenthosts.h"

#include <cstddef>
#include <vector>

namespace tamo::qbbl {

// The players the set-up dialogs serve: red (player 1) and blue (player 2).
inline constexpr std::size_t kept_player_count = 2;

// Whether a person or the computer steers a player, and the computer's level, which a human
// player keeps for the next switch.
struct PlayerChoice
{
    bool computer = false;
    Level level = Level::normal;

    friend bool operator==(const PlayerChoice&, const PlayerChoice&) = default;
};

// Everything the set-up dialogs hold, as kept between runs. A default-made one holds what the
// dialogs show when nothing was kept.
struct KeptChoices
{
    KeptChoices();

    ArenaChoices arena;
    Controls controls;                    // kept_player_count keys of each kind and names
    std::vector<PlayerChoice> players;    // kept_player_count entries
    std::vector<RecentHost> recent_hosts; // as RecentHosts keeps them

    friend bool operator==(const KeptChoices&, const KeptChoices&) = default;
};

// Who steers each player of a match, as the players dialog gives it.
[[nodiscard]] Pilots PilotsOf(const std::vector<PlayerChoice>& players);

} // namespace tamo::qbbl
