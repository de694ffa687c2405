// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "textfit.h"

#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <cstdint>

class QPainter;
class QRect;

namespace tamo::qbbl {

// What the online match window writes over its arena, without the window: the note in a box
// over the middle ("Paused", "Waiting for"), wrapped to the arena's width, and the link's line
// at the bottom, its name cut short. The window's font for them and for its result is Courier.
class OnlineNote
{
    // The window's own texts, as the translations have them.
    Q_DECLARE_TR_FUNCTIONS(tamo::qbbl::QtOnlineMatchDialog)

public:
    // Why a note shows.
    enum class Kind
    {
        paused, // by either side
        waiting // nothing heard for a while
    };

    // The note of KIND: OTHER is the other player's name.
    [[nodiscard]] static QString Text(Kind kind, const QString& other);
    // "Online with OTHER, round trip ..." and, when POOR, the warning; a long name is cut
    // short in the window's font BASE.
    [[nodiscard]] static QString LinkLine(const QFont& base, const QString& other,
                                          std::int64_t round_trip_ms, bool poor);

    // The note's and the link line's font, from the window's BASE.
    [[nodiscard]] static QFont Font(const QFont& base);
    [[nodiscard]] static QFont NoteFont(const QFont& base);
    // The box NOTE needs, wrapped to the arena, against the arena's size.
    [[nodiscard]] static TextFit Fit(const QFont& base, const QSize& arena, const QString& note);
    // The line LINE needs against the room at the arena's bottom.
    [[nodiscard]] static TextFit LinkLineFit(const QFont& base, const QSize& arena,
                                             const QString& line);

    static void PaintNote(QPainter& painter, const QRect& arena, const QString& note);
    static void PaintLinkLine(QPainter& painter, const QRect& arena, const QString& line,
                              bool poor);
};

} // namespace tamo::qbbl
