// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The about box: what it says and how it comes and goes over the menu.

#include "aboutbox.h"
#include "qtmenudialog.h"
#include "testsupport/onscreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using namespace tamo::qbbl;

namespace {

// Clicks the menu's about button and checks the message box that appears: its text, its history
// and how it closes. Each test shows its own menu first, since the box is looked up among that
// menu's visible children, and tests the pointer before using it. The version check also compares
// the box with the files named by QUABBLE_METAINFO and QUABBLE_CHANGELOG; their readers give back
// empty values on failure, which the test turns into a failure of its own.
QMessageBox* OpenFromMenu(QtMenuDialog& menu)
{
    testsupport::FormButton(menu, QStringLiteral("button_about"))->click();
    return testsupport::VisibleChild<QMessageBox>(menu);
}

// Both fields stay text. Dates written year-month-day with leading zeros sort correctly as plain
// strings, which the comparisons below rely on.
struct Release
{
    QString version;
    QString date;
};

// The <release> elements of an AppStream metainfo file, in the file's order.
QList<Release> ReadReleases(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<Release> releases;
    QXmlStreamReader xml(&file);
    // Malformed XML also makes atEnd() true, so the loop ends there and the error has to be asked
    // for afterwards.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("release")) {
            releases.append({xml.attributes().value(QLatin1String("version")).toString(),
                             xml.attributes().value(QLatin1String("date")).toString()});
        }
    }
    // A file that breaks off half-way yields nothing rather than the releases read so far, so the
    // caller's one isEmpty() check covers an unreadable, a malformed and a release-free file.
    return xml.hasError() ? QList<Release>() : releases;
}

// The newest entry of a Debian changelog: its version from the first line, its date from the
// signature line that closes it.
Release ReadNewestChangelogEntry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    const QString text = QString::fromUtf8(file.readAll());
    // Without the multiline option ^ matches only at the very start of the text, so this can only
    // be the top entry: "quabble (6.1) " gives "6.1".
    const QRegularExpressionMatch version =
        QRegularExpression(QStringLiteral("^quabble \\(([^)]+)\\) ")).match(text);
    // Here ^ and $ must match at every line; match() stops at the first hit, which is the topmost
    // signature. The date follows two spaces after the closing bracket of the address.
    const QRegularExpressionMatch signature =
        QRegularExpression(QStringLiteral("^ -- [^\\n]+>  ([^\\n]+)$"),
                           QRegularExpression::MultilineOption)
            .match(text);
    if (!version.hasMatch() || !signature.hasMatch()) {
        return {};
    }
    // The date is taken in the signature's own offset: half past midnight on the 5th at +0200
    // stays the 5th, though it is still the 4th in UTC.
    const QDateTime date = QDateTime::fromString(signature.captured(1), Qt::RFC2822Date);
    return {version.captured(1), date.isValid() ? date.date().toString(Qt::ISODate) : QString()};
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void mainText();
    void history();
    void versionsAgree();
    void closesOverTheMenu_data();
    void closesOverTheMenu();
};

void TestAbout::mainText()
{
    QtMenuDialog menu;
    menu.show();
    QMessageBox* box = OpenFromMenu(menu);
    QVERIFY(box != nullptr);

    QCOMPARE(box->windowTitle(), QStringLiteral("About Quabble"));
    QCOMPARE(box->textFormat(), Qt::RichText);
    // Five pieces mean exactly four breaks; the checks below go by position, so a line added to
    // the box shifts them.
    const QStringList lines = box->text().split(QStringLiteral("<br>"));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QStringLiteral("<b>Quabble</b> version 6.1"));
    QCOMPARE(lines[1], QStringLiteral("A multiplayer soccer/billiards game"));
    QVERIFY(lines[2].contains(QStringLiteral("Copyright")));
    const QRegularExpression link(QStringLiteral("^<a href=\"(https://[^\"]+)\">([^<]+)</a>$"));
    const QRegularExpressionMatch match = link.match(lines[3]);
    QVERIFY2(match.hasMatch(), qPrintable(lines[3]));
    // The address shown has to be the very one the link opens.
    QCOMPARE(match.captured(2), match.captured(1));
    QVERIFY(lines[4].contains(QStringLiteral("GNU")));
    box->close();
}

void TestAbout::history()
{
    QtMenuDialog menu;
    menu.show();
    QMessageBox* box = OpenFromMenu(menu);
    QVERIFY(box != nullptr);

    const QString text = box->detailedText();
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    // The final newline is taken off first, or the split would add an empty fourteenth line.
    const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 13);

    // Oldest first, as in the box. A new release needs an entry here and a higher line count
    // above.
    const QStringList versions{QStringLiteral("0.0"), QStringLiteral("1.0"), QStringLiteral("2.0"),
                               QStringLiteral("3.0"), QStringLiteral("3.1"), QStringLiteral("4.0"),
                               QStringLiteral("4.1"), QStringLiteral("4.2"), QStringLiteral("5.0"),
                               QStringLiteral("5.1"), QStringLiteral("5.2"), QStringLiteral("6.0"),
                               QStringLiteral("6.1")};
    const QRegularExpression oldest(QStringLiteral("^(\\d{4})-xx-xx: version (\\d\\.\\d): \\S.*$"));
    const QRegularExpression dated(QStringLiteral(
        "^(\\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\\d|3[01])): version (\\d\\.\\d): \\S.*$"));
    QString previous_date;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = (i == 0 ? oldest : dated).match(lines[i]);
        QVERIFY2(match.hasMatch(), qPrintable(lines[i]));
        // The month and day groups push the version to group 4 in a dated line; in the oldest line
        // it is group 2.
        QCOMPARE(match.captured(i == 0 ? 2 : 4), versions[i]);
        // Compared as strings: a bare year sorts before any full date in that year, and two
        // releases may share a day.
        QVERIFY2(match.captured(1) >= previous_date, qPrintable(lines[i]));
        previous_date = match.captured(1);
    }
    QCOMPARE(QString::fromStdString(GetVersion()), versions.last());
    box->close();
}

// One version, said four times: the box's first line, the newest history entry, the newest
// release that software centres read from the installed metainfo and the newest entry of the
// package's changelog.
void TestAbout::versionsAgree()
{
    QtMenuDialog menu;
    menu.show();
    QMessageBox* box = OpenFromMenu(menu);
    QVERIFY(box != nullptr);
    const QRegularExpressionMatch shown =
        QRegularExpression(QStringLiteral("^<b>Quabble</b> version ([^<]+)<br>"))
            .match(box->text());
    QVERIFY2(shown.hasMatch(), qPrintable(box->text()));
    // The history ends with its newest entry, while the metainfo below has to start with it.
    const QString newest_entry = box->detailedText().chopped(1).section(QLatin1Char('\n'), -1);
    const QRegularExpressionMatch entry =
        QRegularExpression(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d): version ([^:]+): "))
            .match(newest_entry);
    QVERIFY2(entry.hasMatch(), qPrintable(newest_entry));
    box->close();

    const QList<Release> releases = ReadReleases(QStringLiteral(QUABBLE_METAINFO));
    QVERIFY2(!releases.isEmpty(), QUABBLE_METAINFO);
    const Release& newest = releases.first();
    // Every later release must be strictly older than the first; their order among themselves is
    // not checked.
    for (const Release& older : releases.mid(1)) {
        QVERIFY2(older.date < newest.date, qPrintable(older.version));
    }

    QCOMPARE(shown.captured(1), QString::fromStdString(GetVersion()));
    QCOMPARE(entry.captured(2), shown.captured(1));
    QCOMPARE(newest.version, shown.captured(1));
    QCOMPARE(newest.date, entry.captured(1));

    const Release packaged = ReadNewestChangelogEntry(QStringLiteral(QUABBLE_CHANGELOG));
    QVERIFY2(!packaged.version.isEmpty() && !packaged.date.isEmpty(), QUABBLE_CHANGELOG);
    QCOMPARE(packaged.version, shown.captured(1));
    QCOMPARE(packaged.date, entry.captured(1));
}

void TestAbout::closesOverTheMenu_data()
{
    QTest::addColumn<bool>("by_escape");
    QTest::newRow("OK button") << false;
    QTest::newRow("Escape") << true;
}

void TestAbout::closesOverTheMenu()
{
    QFETCH(bool, by_escape);
    QtMenuDialog menu;
    menu.show();
    // QPointer turns null when the box is deleted, so it can be asked about after closing, where a
    // plain pointer would dangle.
    QPointer<QMessageBox> box = OpenFromMenu(menu);
    QVERIFY(box != nullptr);
    QVERIFY(box->isVisible());
    QVERIFY(menu.isVisible());
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(QApplication::activeModalWidget(), box.data());

    if (by_escape) {
        QTest::keyClick(box, Qt::Key_Escape);
    } else {
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        QVERIFY(ok != nullptr);
        ok->click();
    }

    QVERIFY(menu.isVisible());
    // Deletion may wait for the event loop, so this keeps processing events until the pointer is
    // null or the time runs out.
    QTRY_VERIFY(box.isNull());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
