// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "goalcue.h"
#include "sidecolours.h"
#include "textfit.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

class QPainter;

namespace tamo::qbbl {

class Game;

// Paints the score over the arena: each side's counter over its own half, centred at a quarter
// of the arena's width, large, with the side's name beside it in the side's colour (red's to
// the left of its counter, blue's to the right); and the goal cue (GoalCue): the flash over the
// goal mouth and the banner. The counters and names are drawn onto images once per value and
// copied on every frame.
class ScorePainter
{
public:
    static constexpr int counter_pixels = 36;
    static constexpr int name_pixels = 16;

    // NAMES are the players' names, red's first; a side without one has none shown.
    ScorePainter(std::vector<QString> names, SideColours colours);

    // The flash, under the discs.
    void PaintFlash(QPainter& painter, const Game& game, const GoalCue& cue);
    // The counters, their names and the banner, over everything but the notes.
    void PaintScore(QPainter& painter, const Game& game, const GoalCue& cue);

    // The goal banner's box for TEXT in the painter's font BASE, against an arena of ARENA's
    // size.
    [[nodiscard]] static TextFit BannerFit(const QFont& base, const QString& text,
                                           const QSize& arena);

    // The horizontal centre of SIDE's counter in an arena WIDTH wide.
    [[nodiscard]] static int CounterCentre(std::size_t side, int width);

private:
    static constexpr std::size_t sides = 2;

    // A text drawn once onto an image, and what it was drawn from.
    struct CachedImage
    {
        QString text;
        qreal ratio = 0;
        QPixmap pixmap;
    };

    void PaintCounter(QPainter& painter, std::size_t side, int value, int width, double growth);
    // Draws the image afresh when the text or the ratio changed.
    static void TextImageOf(CachedImage& image, const QStaticText& text, const QFont& font,
                            const QColor& colour, qreal ratio);

    std::vector<QString> m_names;
    SideColours m_colours;
    std::array<QStaticText, sides> m_counters;
    std::array<QStaticText, sides> m_name_texts;
    std::array<int, sides> m_name_widths{-1, -1};
    std::array<CachedImage, sides> m_counter_images;
    std::array<CachedImage, sides> m_name_images;
};

} // namespace tamo::qbbl
