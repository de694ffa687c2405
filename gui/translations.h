// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTranslator>

class QLocale;

namespace tamo::qbbl {

// The game's texts and Qt's own (the buttons of message boxes, the line edits' menus) in the
// first of the locale's languages that the game speaks, installed in the application for as
// long as this lives. Where the game speaks none of them, nothing is installed: English.
class Translations
{
public:
    explicit Translations(const QLocale& locale);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language the texts are in: "de", "fr", ... or "en" when none was found.
    [[nodiscard]] QString Language() const;

    // Every language the game speaks besides English, from the translations built in.
    [[nodiscard]] static QStringList Languages();

private:
    QString m_language;
    QTranslator m_game;
    QTranslator m_qt;
};

} // namespace tamo::qbbl
