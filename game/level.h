// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "translatable.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tamo::qbbl {

// How well the computer plays. The levels share every rule; they differ only in how late the
// computer sees the match and how precisely it aims.
enum class Level
{
    easy,
    normal,
    hard
};

inline constexpr Level all_levels[] = {Level::easy, Level::normal, Level::hard};

// Who steers each player of a match, entry i for player i: the keyboard when empty, otherwise
// the computer at that level.
using Pilots = std::vector<std::optional<Level>>;

[[nodiscard]] constexpr std::string_view LevelName(Level level)
{
    switch (level) {
    case Level::easy:
        return QT_TRANSLATE_NOOP("Level", "Easy");
    case Level::normal:
        return QT_TRANSLATE_NOOP("Level", "Normal");
    case Level::hard:
        return QT_TRANSLATE_NOOP("Level", "Hard");
    }
    return {};
}

} // namespace tamo::qbbl
