// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What must hold after every frame of any match, however it is played: the long play test and
// the fuzz target both watch a match through this.

#include "game.h"

#include <string>
#include <utility>

namespace tamo::qbbl {

class MatchWatch
{
public:
    explicit MatchWatch(const Game& game);

    // Empty when the match is sound; otherwise what went wrong, with the numbers.
    [[nodiscard]] std::string Check(const Game& game);

private:
    std::pair<int, int> m_score;
};

} // namespace tamo::qbbl
