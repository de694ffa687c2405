// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "matchresult.h"
#include "sidecolours.h"
#include "textfit.h"

#include <QPoint>
#include <QRect>
#include <optional>
#include <utility>
#include <vector>

class QFont;
class QPainter;

namespace tamo::qbbl {

// Paints a match's result in a box over the middle of the arena: the winner in the side's
// colour, the score, the time played, the statistics, the result's lines and its buttons in a
// row. Opaque colours in the painter's own coordinates, as the pause note, so that it reads the
// same on every screen depth and scale. Remembers where it put the buttons, for the mouse.
class ResultPainter
{
public:
    void Paint(QPainter& painter, const QRect& arena, const MatchResult& result,
               const SideColours& colours);

    // The box's size for RESULT in the painter's font BASE, against an arena of ARENA's size.
    [[nodiscard]] static TextFit Fit(const QFont& base, const QSize& arena,
                                     const MatchResult& result);

    // The button painted last at POINT, in the painter's coordinates.
    [[nodiscard]] std::optional<ResultChoice> ButtonAt(const QPoint& point) const;
    // Where the last Paint put the box and each button.
    [[nodiscard]] const QRect& Box() const { return m_box; }
    [[nodiscard]] const std::vector<std::pair<ResultChoice, QRect>>& ButtonRects() const
    {
        return m_buttons;
    }

private:
    QRect m_box;
    std::vector<std::pair<ResultChoice, QRect>> m_buttons;
};

} // namespace tamo::qbbl
