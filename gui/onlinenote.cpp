// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "onlinenote.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

namespace tamo::qbbl {

namespace {

constexpr QRgb note_colour = 0xffffffff;
constexpr QRgb note_box_colour = 0xff202040;
constexpr int note_margin = 12;
constexpr int note_point_size = 16;
constexpr QRgb link_colour = 0xffa0a0a0;
constexpr QRgb warning_colour = 0xffffa040;
constexpr int link_line_height = 18;
// A name in the link's line is cut short to this many pixels.
constexpr int longest_name = 120;
constexpr int note_flags = Qt::AlignCenter | Qt::TextWordWrap;

// The room the note's text has: the arena less the box's margins on each side.
QRect TextRoom(const QRect& arena)
{
    return arena.adjusted(2 * note_margin, 2 * note_margin, -2 * note_margin, -2 * note_margin);
}

} // namespace

QString OnlineNote::Text(Kind kind, const QString& other)
{
    switch (kind) {
    case Kind::paused:
        return tr("Paused\nP: play on (either side)");
    case Kind::waiting:
        return tr("Waiting for %1…").arg(other);
    }
    return {};
}

QString OnlineNote::LinkLine(const QFont& base, const QString& other, std::int64_t round_trip_ms,
                             bool poor)
{
    const QString name = QFontMetrics(Font(base)).elidedText(other, Qt::ElideRight, longest_name);
    QString line = tr("Online with %1, round trip %2 ms").arg(name).arg(round_trip_ms);
    if (poor) {
        line += tr(" - a poor link");
    }
    return line;
}

QFont OnlineNote::Font(const QFont& base)
{
    QFont font = base;
    font.setFamily(QStringLiteral("Courier"));
    return font;
}

QFont OnlineNote::NoteFont(const QFont& base)
{
    QFont font = Font(base);
    font.setPointSize(note_point_size);
    font.setBold(true);
    return font;
}

TextFit OnlineNote::Fit(const QFont& base, const QSize& arena, const QString& note)
{
    const QFontMetrics metrics(NoteFont(base));
    // A word longer than the line sticks out of the room it was wrapped in.
    const QRect text = metrics.boundingRect(TextRoom(QRect(QPoint(), arena)), note_flags, note);
    return {text.size() + QSize(2 * note_margin, 2 * note_margin), arena};
}

TextFit OnlineNote::LinkLineFit(const QFont& base, const QSize& arena, const QString& line)
{
    const QFontMetrics metrics(Font(base));
    return {{metrics.horizontalAdvance(line), metrics.height()}, {arena.width(), link_line_height}};
}

void OnlineNote::PaintNote(QPainter& painter, const QRect& arena, const QString& note)
{
    painter.save();
    painter.setFont(NoteFont(painter.font()));
    // On a box of its own, so that it reads over the discs.
    const QRect text = painter.boundingRect(TextRoom(arena), note_flags, note);
    const QRect box = text.adjusted(-note_margin, -note_margin, note_margin, note_margin);
    painter.fillRect(box, QColor::fromRgba(note_box_colour));
    painter.setPen(QColor::fromRgba(note_colour));
    painter.drawRect(box);
    painter.drawText(text, note_flags, note);
    painter.restore();
}

void OnlineNote::PaintLinkLine(QPainter& painter, const QRect& arena, const QString& line,
                               bool poor)
{
    painter.save();
    painter.setFont(Font(painter.font()));
    painter.setPen(QColor::fromRgba(poor ? warning_colour : link_colour));
    painter.drawText(
        QRect(arena.left(), arena.bottom() + 1 - link_line_height, arena.width(), link_line_height),
        Qt::AlignCenter, line);
    painter.restore();
}

} // namespace tamo::qbbl
