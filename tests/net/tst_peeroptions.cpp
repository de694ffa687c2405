// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quabble-peer's command line: what it takes, and a clear word on what it does not.

#include "peeroptions.h"

#include <QTest>

using namespace tamo::qbbl;
using namespace tamo::qbbl::peer;

class TstPeerOptions : public QObject
{
    Q_OBJECT

private slots:
    void good()
    {
        const Parsed host = ParseArguments({"--host", "7372", "--code", "7kq2 m9xd", "--balls", "2",
                                            "--match", "first-to-3", "--level", "easy"});
        QVERIFY2(host.options, host.error.c_str());
        QVERIFY(host.options->host);
        QCOMPARE(host.options->port, 7372);
        QCOMPARE(host.options->code, std::string("7KQ2M9XD"));
        QCOMPARE(host.options->listen_address, std::string("127.0.0.1"));
        QCOMPARE(host.options->arena.balls, BallCount::two);
        QCOMPARE(host.options->arena.match_length, MatchLength::first_to_3);
        QCOMPARE(host.options->level, Level::easy);

        const Parsed join = ParseArguments({"--join", "[::1]:7372", "--code", "7KQ2-M9XD"});
        QVERIFY2(join.options, join.error.c_str());
        QCOMPARE(join.options->join_address, std::string("::1"));
        QCOMPARE(join.options->port, 7372);
        QVERIFY(!join.options->help);

        // Help is asked for, not a mistake, whatever else the line holds or lacks.
        for (const std::vector<std::string>& line :
             {std::vector<std::string>{"--help"}, {"-h"}, {"--host", "7372", "--help", "--code"}}) {
            const Parsed help = ParseArguments(line);
            QVERIFY2(help.options, help.error.c_str());
            QVERIFY(help.options->help);
        }
    }

    void bad_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("neither host nor join") << QStringList{"--code", "7KQ2M9XD"} << "--host";
        QTest::newRow("both") << QStringList{"--host", "1", "--join", "a:1", "--code", "7KQ2M9XD"}
                              << "one of them";
        QTest::newRow("no code") << QStringList{"--host", "7372"} << "--code is needed";
        QTest::newRow("a code too short")
            << QStringList{"--host", "7372", "--code", "7KQ2"} << "bad value for --code";
        QTest::newRow("port too big")
            << QStringList{"--host", "70000", "--code", "7KQ2M9XD"} << "bad value for --host";
        QTest::newRow("join without a port")
            << QStringList{"--join", "localhost", "--code", "7KQ2M9XD"} << "ADDRESS:PORT";
        QTest::newRow("join to port 0")
            << QStringList{"--join", "127.0.0.1:0", "--code", "7KQ2M9XD"} << "from 1 to 65535";
        QTest::newRow("unknown level")
            << QStringList{"--host", "1", "--code", "7KQ2M9XD", "--level", "godlike"}
            << "easy, normal or hard";
        QTest::newRow("no seconds")
            << QStringList{"--host", "1", "--code", "7KQ2M9XD", "--seconds", "0"}
            << "bad value for --seconds";
        QTest::newRow("three balls")
            << QStringList{"--host", "1", "--code", "7KQ2M9XD", "--balls", "3"} << "1 or 2";
        QTest::newRow("unknown option")
            << QStringList{"--host", "1", "--code", "7KQ2M9XD", "--fast", "yes"}
            << "unknown option --fast";
        QTest::newRow("option without its value") << QStringList{"--host"} << "needs a value";
    }
    void bad()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        std::vector<std::string> words;
        for (const QString& argument : arguments) {
            words.push_back(argument.toStdString());
        }
        const Parsed parsed = ParseArguments(words);
        QVERIFY(!parsed.options);
        QVERIFY2(QString::fromStdString(parsed.error).contains(error), parsed.error.c_str());
    }
};

QTEST_GUILESS_MAIN(TstPeerOptions)
#include "tst_peeroptions.moc"
