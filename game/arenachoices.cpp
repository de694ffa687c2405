// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arenachoices.h"

namespace tamo::qbbl {

// Turns the dialog's choices into the settings a game is built from, leaving out sound and match
// length.
ArenaSettings ArenaSettingsFor(const ArenaChoices& choices, ArenaSize full_screen)
{
    // Any value but full_screen gets the standard size, and the caller's size is then ignored.
    const ArenaSize size =
        choices.screen_size == ScreenSize::full_screen ? full_screen : standard_arena_size;
    // C++ requires these named fields in the order ArenaSettings declares them.
    return {.screen_width = size.width,
            .screen_height = size.height,
            .n_balls = choices.balls,
            .n_obstacles = choices.obstacles,
            .formation = choices.formation,
            .friction = FrictionFactor(choices.friction)};
}

} // namespace tamo::qbbl
