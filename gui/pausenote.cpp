// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pausenote.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <algorithm>

namespace tamo::qbbl {

namespace {

// Font sizes are in pixels, not points, so the text does not grow with the screen's DPI.
constexpr int title_pixels = 32;
constexpr int hint_pixels = 14;
// Kept on every side of the text, so it counts twice in both the width and the height.
constexpr int margin = 12;
// Dark enough for the white text, and far from the background's near-black, so that the box
// stands out from the arena.
const QColor note_fill(48, 48, 48);
// The countdown's ring starts at this share of the arena's shorter side as its radius.
constexpr double ring_share = 0.2;
// The pen straddles the ellipse's outline, so 3 pixels of the ring lie outside the radius and 3
// inside.
constexpr int ring_width = 6;

// The note's texts and fonts, and the size its box needs.
struct PauseNote
{
    // Both the fit check and the drawing build their note here, so the size measured is the size
    // drawn.
    PauseNote(const QFont& base, PauseCause cause, bool p_pauses)
        : title(QCoreApplication::translate("QtQuabbleMainDialog", "Paused")), title_font(base),
          hint_font(base)
    {
        // p_pauses matters only after a pause by key; any other cause asks for a click, whatever
        // p_pauses says.
        if (cause != PauseCause::pause_key) {
            hint =
                QCoreApplication::translate("QtQuabbleMainDialog", "Click the window to play on");
        } else if (p_pauses) {
            hint =
                QCoreApplication::translate("QtQuabbleMainDialog", "Press P or Pause to play on");
        } else {
            hint = QCoreApplication::translate("QtQuabbleMainDialog", "Press Pause to play on");
        }
        title_font.setPixelSize(title_pixels);
        title_font.setBold(true);
        hint_font.setPixelSize(hint_pixels);
        const QFontMetrics title_metrics(title_font);
        const QFontMetrics hint_metrics(hint_font);
        needed = {
            std::max(title_metrics.horizontalAdvance(title), hint_metrics.horizontalAdvance(hint)) +
                2 * margin,
            title_metrics.height() + hint_metrics.height() + 2 * margin};
    }

    QString title;
    QString hint;
    QFont title_font;
    QFont hint_font;
    // The whole box with its margins, not yet limited by any arena.
    QSize needed;
};

} // namespace

// Reports the uncapped size beside the arena's, so that a note too large for the arena shows up in
// the comparison.
TextFit PauseNoteFit(const QFont& base, const QSize& arena, PauseCause cause, bool p_pauses)
{
    return {PauseNote(base, cause, p_pauses).needed, arena};
}

void DrawPauseNote(QPainter& painter, const QRect& arena, PauseCause cause, bool p_pauses)
{
    const PauseNote note(painter.font(), cause, p_pauses);
    const QString& title = note.title;
    const QString& hint = note.hint;
    const QFont& title_font = note.title_font;
    const QFont& hint_font = note.hint_font;
    // Only the width is held to the arena: a note needing 300 in an arena 250 wide gets a box of
    // 250, while its height stays as needed.
    const int width = std::min(note.needed.width(), arena.width());
    const int height = note.needed.height();
    QRect box(0, 0, width, height);
    box.moveCenter(arena.center());
    // As the box is as high as both lines plus the margins, the title aligned to the top and the
    // hint to the bottom do not overlap.
    const QRect inner = box.adjusted(margin, margin, -margin, -margin);

    painter.save();
    // A clip set by the caller could cut the box; restore() brings it back.
    painter.setClipping(false);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(note_fill);
    painter.drawRect(box);
    painter.setFont(title_font);
    painter.drawText(inner, Qt::AlignHCenter | Qt::AlignTop, title);
    painter.setFont(hint_font);
    painter.drawText(inner, Qt::AlignHCenter | Qt::AlignBottom, hint);
    painter.restore();
}

void DrawCountdownRing(QPainter& painter, const QRect& arena, double left)
{
    // On an arena of 600 by 400 the radius is 400 * 0.2 = 80 when left is 1, and 40 when left is
    // 0.5.
    const double radius = std::min(arena.width(), arena.height()) * ring_share * left;
    // Written as a negation so that NaN, which fails every comparison, returns here as zero and
    // negative radii do.
    if (!(radius > 0.0)) {
        return;
    }
    painter.save();
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, ring_width));
    painter.setBrush(Qt::NoBrush);
    // QRect::center() gives a whole pixel, and the half moves the point to that pixel's middle: an
    // arena 401 wide starting at 0 has its centre at 200.5.
    painter.drawEllipse(QPointF(arena.center()) + QPointF(0.5, 0.5), radius, radius);
    painter.restore();
}

} // namespace tamo::qbbl
