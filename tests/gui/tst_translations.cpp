// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the game speaks for a desktop's locale, its own texts and Qt's.

#include "keybindings.h"
#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include <optional>

using namespace tamo::qbbl;

namespace {

// A button text of Qt's own, as its message boxes show it.
QString QtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// A button text of the game's own.
QString GameQuit()
{
    return QCoreApplication::translate("QtQuabbleMenuDialog", "&Quit");
}

// The placeholders of a text (%1, %L2, %n), sorted: a translation has the same ones.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?[0-9]+|%n"));
    QStringList found;
    for (QRegularExpressionMatchIterator it = placeholder.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    found.sort();
    return found;
}

// Whether a text has a mnemonic: an '&' before a letter (Ü too), not "&&".
bool HasMnemonic(QString text)
{
    text.remove(QStringLiteral("&&"));
    static const QRegularExpression mnemonic(QStringLiteral("&[^&\\s]"));
    return text.contains(mnemonic);
}

// One message of a .ts file: its context, its source and each form of its translation.
struct Message
{
    QString context;
    QString source;
    QStringList translations;
};

QList<Message> ReadTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QStringView name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = {context, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const bool unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // Plain text, or one <numerusform> a plural form.
            QString text;
            QStringList forms;
            while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
                if (xml.isStartElement()) {
                    forms << xml.readElementText();
                } else if (xml.isCharacters()) {
                    text += xml.text();
                }
            }
            if (!unfinished) {
                message.translations = forms.isEmpty() ? QStringList{text} : forms;
                messages << message;
            }
        }
    }
    return messages;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void languageOfLocale_data();
    void languageOfLocale();
    void languagesBuiltIn();
    void translationsKeepPlaceholdersAndMnemonics_data();
    void translationsKeepPlaceholdersAndMnemonics();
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
    const QString english_quit = GameQuit();
    const std::string english_name = KeyBindings::DefaultControls().names.at(0);
    QCOMPARE(english_name, std::string("Player 1"));
    {
        const Translations translations{QLocale(locale)};
        QCOMPARE(translations.Language(), language);
        // The names a match has until the players give their own are the language's too.
        const std::string name = KeyBindings::DefaultControls().names.at(0);
        QCOMPARE(name == english_name, language == QLatin1String("en"));
        // Qt's own texts follow the game's language, and stay English with it.
        if (language == QLatin1String("en")) {
            QCOMPARE(GameQuit(), english_quit);
            QCOMPARE(QtCancel(), english_cancel);
        } else {
            QVERIFY2(GameQuit() != english_quit, qPrintable(GameQuit()));
            QVERIFY2(QtCancel() != english_cancel, qPrintable(QtCancel()));
        }
    }
    QCOMPARE(GameQuit(), english_quit);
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

void TestTranslations::translationsKeepPlaceholdersAndMnemonics_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& language : QStringLiteral(QUABBLE_LANGUAGES).split(QLatin1Char(' '))) {
        QTest::newRow(qPrintable(language))
            << QStringLiteral(QUABBLE_TRANSLATIONS_DIR "/quabble_%1.ts").arg(language);
    }
}

// Every translated text has the placeholders of its source, and a mnemonic where the source
// has one: a lost %1 shows no name, a lost & leaves a button without its Alt key.
void TestTranslations::translationsKeepPlaceholdersAndMnemonics()
{
    QFETCH(QString, path);
    const QList<Message> messages = ReadTs(path);
    QVERIFY2(!messages.isEmpty(), qPrintable(path));
    QStringList faults;
    for (const Message& message : messages) {
        for (const QString& translation : message.translations) {
            const QString where = QStringLiteral("%1 \"%2\" -> \"%3\"")
                                      .arg(message.context, message.source, translation);
            if (Placeholders(translation) != Placeholders(message.source)) {
                faults << QStringLiteral("placeholders differ: ") + where;
            }
            if (HasMnemonic(translation) != HasMnemonic(message.source)) {
                faults << QStringLiteral("mnemonic differs: ") + where;
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
