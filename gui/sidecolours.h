// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <array>

namespace tamo::qbbl {

class Game;

// The colours the texts of each side are written in over the arena, red's first: the players'
// own colours lightened, so that blue reads on the dark arena too, and so that no text takes
// the pure hue of a disc.
using SideColours = std::array<QColor, 2>;

[[nodiscard]] SideColours TextColoursOf(const Game& game);

} // namespace tamo::qbbl
