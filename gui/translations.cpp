// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace tamo::qbbl {

namespace {

// Where the build puts the game's .qm files and, for a Qt without its own translations on the
// system (the static Windows build), Qt's.
const QString resource_dir = QStringLiteral(":/i18n");
const QString game_prefix = QStringLiteral("quabble_");
const QString qt_prefix = QStringLiteral("qtbase_");
const QString english = QStringLiteral("en");

} // namespace

Translations::Translations(const QLocale& locale) : m_language(english)
{
    // The player's languages in the order of preference; English, the game's own, ends the
    // search, so that a second choice never wins over it. Only the language counts, not the
    // region: "de-AT" finds German.
    for (const QString& name : locale.uiLanguages()) {
        const QString language = QString(name)
                                     .replace(QLatin1Char('-'), QLatin1Char('_'))
                                     .section(QLatin1Char('_'), 0, 0)
                                     .toLower();
        if (language == english) {
            return;
        }
        if (m_game.load(game_prefix + language, resource_dir)) {
            m_language = language;
            break;
        }
    }
    if (m_language == english) {
        return;
    }
    QCoreApplication::installTranslator(&m_game);
    // Qt's own texts only where the game speaks the language too, so that a window never mixes
    // two languages other than English.
    const QString qt_file = qt_prefix + m_language;
    if (m_qt.load(qt_file, resource_dir) ||
        m_qt.load(qt_file, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&m_qt);
    }
}

Translations::~Translations()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_game);
}

QString Translations::Language() const
{
    return m_language;
}

QStringList Translations::Languages()
{
    QStringList languages;
    const QStringList files =
        QDir(resource_dir).entryList({game_prefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files) {
        languages.append(QFileInfo(file).completeBaseName().mid(game_prefix.size()));
    }
    return languages;
}

} // namespace tamo::qbbl
