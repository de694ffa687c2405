// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line: what it answers and what it starts with.

#include "commandline.h"

#include <QTest>

using tamo::qbbl::CommandLine;
using tamo::qbbl::CommandLineAnswer;

namespace {

// Feeds argument lists to CommandLine::Read and checks the answer: an optional exit status, a
// request with a reset flag and a replay file, and the texts meant for standard output and
// standard error. Two tests run from tables: QTest calls the slot ending in _data first, then the
// slot of the same name once per row, which fetches its columns by name. The third asks for the
// help and looks for the options in it. An answer without an exit status means that the program
// goes on to run, which the tables write as -1.
const QString program = QStringLiteral("quabble");
// The version rows of read_data() spell out "quabble 6.0" in full, so a change here or to the name
// needs the same change there.
const QString version = QStringLiteral("6.0");
// A program that runs is told no status.
constexpr int runs = -1;

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void helpListsEveryOption();
    void replayFile_data();
    void replayFile();
};

void TestCommandLine::read_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("reset");
    // Text that standard output and standard error must hold; an empty one must stay empty.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    const int usage = CommandLine::usage_error_status;
    const QString try_help = QStringLiteral("Try 'quabble --help'");
    QTest::newRow("nothing") << QStringList() << runs << false << QString() << QString();
    QTest::newRow("--reset") << QStringList{QStringLiteral("--reset")} << runs << true << QString()
                             << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << false
                            << QStringLiteral("Usage:") << QString();
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << false
                        << QStringLiteral("Usage:") << QString();
    // The reset came first on the line, yet the request must not carry it once the program only
    // answers and ends.
    QTest::newRow("--help wins over --reset")
        << QStringList{QStringLiteral("--reset"), QStringLiteral("--help")} << 0 << false
        << QStringLiteral("Usage:") << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << false
                               << QStringLiteral("quabble 6.0\n") << QString();
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << false
                        << QStringLiteral("quabble 6.0\n") << QString();
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--no-such-option")} << usage << false << QString()
        << QStringLiteral("quabble: Unknown option 'no-such-option'.\n") + try_help;
    // One bad option spoils the whole line: the --reset read before it must not reach the request.
    QTest::newRow("unknown option after a good one")
        << QStringList{QStringLiteral("--reset"), QStringLiteral("-x")} << usage << false
        << QString() << QStringLiteral("Unknown option 'x'");
    QTest::newRow("a value for an option without one")
        << QStringList{QStringLiteral("--reset=yes")} << usage << false << QString()
        << QStringLiteral("'--reset'");
    // Bad input is reported before any answer: --help does not hide a mistyped option.
    QTest::newRow("unknown option beside --help")
        << QStringList{QStringLiteral("--help"), QStringLiteral("--rest")} << usage << false
        << QString() << QStringLiteral("'rest'");
    QTest::newRow("a stray argument")
        << QStringList{QStringLiteral("match.ini")} << usage << false << QString()
        << QStringLiteral("quabble: Unexpected argument 'match.ini'.");
    // After a bare -- nothing counts as an option, so --reset is a stray argument here: a usage
    // error and no reset.
    QTest::newRow("arguments after --")
        << QStringList{QStringLiteral("--"), QStringLiteral("--reset")} << usage << false
        << QString() << QStringLiteral("'--reset'");
}

void TestCommandLine::read()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(bool, reset);
    QFETCH(QString, output);
    QFETCH(QString, error);

    // The list begins with the program's path, as argv does; the row's own arguments follow from
    // index 1.
    const CommandLineAnswer answer = CommandLine::Read(
        QStringList{QStringLiteral("/usr/games/quabble")} + arguments, program, version);
    // A missing status becomes -1, so one int column covers both a program that runs and one that
    // ends.
    QCOMPARE(answer.exit_status.value_or(runs), status);
    QCOMPARE(answer.request.reset, reset);
    // Any string contains the empty one, so contains() could not show that nothing was printed; an
    // empty expectation needs an exact comparison.
    if (output.isEmpty()) {
        QCOMPARE(answer.output, QString());
    } else {
        QVERIFY2(answer.output.contains(output), qPrintable(answer.output));
    }
    if (error.isEmpty()) {
        QCOMPARE(answer.error, QString());
    } else {
        QVERIFY2(answer.error.contains(error), qPrintable(answer.error));
        QVERIFY2(answer.error.endsWith(QLatin1Char('\n')), qPrintable(answer.error));
    }
}

void TestCommandLine::replayFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("replay");
    QTest::addColumn<QString>("error");
    const int usage = CommandLine::usage_error_status;
    QTest::newRow("a file") << QStringList{"--replay", "cup final.qreplay"} << runs
                            << "cup final.qreplay" << QString();
    QTest::newRow("a file after =")
        << QStringList{"--replay=a.qreplay", "--reset"} << runs << "a.qreplay" << QString();
    QTest::newRow("no file") << QStringList{"--replay"} << usage << QString()
                             << "Missing value after '--replay'";
    // --replay takes just the next argument. The second file makes the line a usage error, and
    // a.qreplay must not be left in the request either.
    QTest::newRow("two files") << QStringList{"--replay", "a.qreplay", "b.qreplay"} << usage
                               << QString() << "Unexpected argument 'b.qreplay'";
}

void TestCommandLine::replayFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, replay);
    QFETCH(QString, error);
    const CommandLineAnswer answer = CommandLine::Read(
        QStringList{QStringLiteral("/usr/games/quabble")} + arguments, program, version);
    QCOMPARE(answer.exit_status.value_or(runs), status);
    QCOMPARE(answer.request.replay, replay);
    QVERIFY2(answer.error.contains(error), qPrintable(answer.error));
}

void TestCommandLine::helpListsEveryOption()
{
    const CommandLineAnswer answer =
        CommandLine::Read({QStringLiteral("quabble"), QStringLiteral("--help")}, program, version);
    // The option doubles as the failure message, so a failed run names the entry that the help
    // lacks.
    for (const char* option : {"-h, --help", "-v, --version", "--reset", "--replay <FILE>"}) {
        QVERIFY2(answer.output.contains(QLatin1String(option)), option);
    }
}

// Starts a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(TestCommandLine)

#include "tst_commandline.moc"
