// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "replay.h"

#include "arena.h"
#include "keyrepeat.h"

namespace tamo::qbbl {

Match StartMatch(const ReplaySetup& setup)
{
    return Match(MakeGame(setup.arena), setup.pilots, setup.seed,
                 KeyRepeat(setup.repeat_delay_ms, setup.repeat_rate), setup.rule);
}

} // namespace tamo::qbbl
