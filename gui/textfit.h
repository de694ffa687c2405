// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

namespace tamo::qbbl {

// A text painted over the arena: the size its box needs to show it whole, and the room the
// arena leaves it. A painter cuts a box that does not fit to the room, and its text with it.
struct TextFit
{
    QSize needed;
    QSize room;

    [[nodiscard]] bool Fits() const
    {
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
};

} // namespace tamo::qbbl
