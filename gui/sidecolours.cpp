// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sidecolours.h"

#include "game.h"
#include "sprite.h"

namespace tamo::qbbl {

namespace {

// How much white goes into a side's colour, in 255ths. Enough that the text's smoothed edges,
// its colour mixed with the dark arena, never take a disc's pure hue either: those are what
// the players' eyes, and the tests, look for.
constexpr int lightening = 140;
constexpr int full = 255;

int Lighten(int component)
{
    return component + (full - component) * lightening / full;
}

} // namespace

SideColours TextColoursOf(const Game& game)
{
    SideColours colours{QColor(Qt::white), QColor(Qt::white)};
    const auto& players = game.GetPlayers();
    for (std::size_t i = 0; i != colours.size() && i != players.size(); ++i) {
        colours[i] = QColor(Lighten(players[i].m_red), Lighten(players[i].m_green),
                            Lighten(players[i].m_blue));
    }
    return colours;
}

} // namespace tamo::qbbl
