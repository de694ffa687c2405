// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "duel.h"

#include <string>

namespace tamo::qbbl::duel {

// The computer's strength table as a Markdown table: every level against an idle opponent,
// each level against the ones below it and against the masher, the stronger side in red and
// then in blue, each with the matches, minutes, seed and arena of OPTIONS. The duels run side
// by side, one a core.
[[nodiscard]] std::string StrengthTable(const Options& options);

} // namespace tamo::qbbl::duel
