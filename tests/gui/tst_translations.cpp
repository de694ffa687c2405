// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the game speaks for a desktop's locale, its own texts and Qt's.

#include "translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <optional>

using namespace tamo::qbbl;

namespace {

// A button text of Qt's own, as its message boxes show it.
QString QtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void languageOfLocale_data();
    void languageOfLocale();
    void languagesBuiltIn();
};

void TestTranslations::languageOfLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("de");
    QTest::newRow("Austrian German") << QStringLiteral("de_AT") << QStringLiteral("de");
    QTest::newRow("Swiss German") << QStringLiteral("de_CH") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr_FR") << QStringLiteral("fr");
    QTest::newRow("Canadian French") << QStringLiteral("fr_CA") << QStringLiteral("fr");
    QTest::newRow("Spanish") << QStringLiteral("es_ES") << QStringLiteral("es");
    QTest::newRow("Mexican Spanish") << QStringLiteral("es_MX") << QStringLiteral("es");
    QTest::newRow("American English") << QStringLiteral("en_US") << QStringLiteral("en");
    QTest::newRow("British English") << QStringLiteral("en_GB") << QStringLiteral("en");
    QTest::newRow("Italian, not spoken") << QStringLiteral("it_IT") << QStringLiteral("en");
    QTest::newRow("Japanese, not spoken") << QStringLiteral("ja_JP") << QStringLiteral("en");
    QTest::newRow("C") << QStringLiteral("C") << QStringLiteral("en");
}

void TestTranslations::languageOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    const QString english_cancel = QtCancel();
    {
        const Translations translations{QLocale(locale)};
        QCOMPARE(translations.Language(), language);
        // Qt's own texts follow the game's language, and stay English with it.
        if (language == QLatin1String("en")) {
            QCOMPARE(QtCancel(), english_cancel);
        } else {
            QVERIFY2(QtCancel() != english_cancel, qPrintable(QtCancel()));
        }
    }
    QCOMPARE(QtCancel(), english_cancel);
}

// Every language the build was asked for is in the program.
void TestTranslations::languagesBuiltIn()
{
    QStringList expected = QStringLiteral(QUABBLE_LANGUAGES).split(QLatin1Char(' '));
    QStringList built_in = Translations::Languages();
    expected.sort();
    built_in.sort();
    QCOMPARE(built_in, expected);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
