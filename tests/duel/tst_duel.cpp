// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quabble-duel: its command line, its output, and the order of the levels it measures.

#include "duel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace tamo::qbbl;

namespace {

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run RunDuel(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(QUABBLE_DUEL), arguments);
    Run run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        return run;
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

std::vector<std::string> Strings(const QStringList& list)
{
    std::vector<std::string> strings;
    for (const QString& item : list) {
        strings.push_back(item.toStdString());
    }
    return strings;
}

} // namespace

class TestDuel : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void json();
    void table();
    void badCommandLine();
    void levelsInOrder_data();
    void levelsInOrder();
    void scoresWithFriction_data();
    void scoresWithFriction();
};

void TestDuel::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // empty when the line is good
    QTest::addColumn<int>("friction_thousandths");
    QTest::addColumn<int>("balls");

    const auto line = [](const char* text) { return QString::fromLatin1(text).split(' '); };
    QTest::newRow("the usual") << line("--red hard --blue idle --matches 3 --minutes 2 --seed 9")
                               << "" << 1000 << 1;
    QTest::newRow("another arena")
        << line("--red easy --blue normal --friction medium --balls 2 --obstacles 2") << "" << 990
        << 2;
    QTest::newRow("unknown level")
        << line("--red expert") << "bad value for --red: expert" << 0 << 0;
    QTest::newRow("no matches") << line("--matches 0") << "bad value for --matches: 0" << 0 << 0;
    QTest::newRow("minutes not a number")
        << line("--minutes three") << "bad value for --minutes: three" << 0 << 0;
    QTest::newRow("negative seed") << line("--seed -1") << "bad value for --seed: -1" << 0 << 0;
    QTest::newRow("three balls") << line("--balls 3") << "bad value for --balls: 3" << 0 << 0;
    QTest::newRow("missing value") << line("--red") << "--red needs a value" << 0 << 0;
    QTest::newRow("unknown option") << line("--colour red") << "unknown option --colour" << 0 << 0;
}

void TestDuel::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(int, friction_thousandths);
    QFETCH(int, balls);

    const duel::Parsed parsed = duel::ParseArguments(Strings(arguments));
    QCOMPARE(QString::fromStdString(parsed.error), error);
    QCOMPARE(parsed.options.has_value(), error.isEmpty());
    if (parsed.options) {
        QCOMPARE(qRound(parsed.options->arena.friction * 1000), friction_thousandths);
        QCOMPARE(parsed.options->arena.n_balls, balls);
        // The rest of the arena is the arena dialog's as it first shows.
        QCOMPARE(parsed.options->arena.screen_width, 640);
        QCOMPARE(parsed.options->arena.screen_height, 400);
        QCOMPARE(parsed.options->arena.formation, Formation::circle_inward);
    }
}

void TestDuel::json()
{
    const QStringList arguments = {"--red",     "normal", "--blue", "easy", "--matches", "4",
                                   "--minutes", "1",      "--seed", "5",    "--json"};
    const Run run = RunDuel(arguments);
    QCOMPARE(run.status, 0);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isObject());
    const QJsonObject object = document.object();
    const QStringList keys = {"blue",    "blue_goals", "blue_wins", "draws",   "matches",
                              "minutes", "red",        "red_goals", "red_wins"};
    QCOMPARE(object.keys(), keys);
    QCOMPARE(object["red"].toString(), QStringLiteral("normal"));
    QCOMPARE(object["blue"].toString(), QStringLiteral("easy"));
    QCOMPARE(object["matches"].toInt(), 4);
    QCOMPARE(object["minutes"].toInt(), 1);
    QCOMPARE(object["red_wins"].toInt() + object["blue_wins"].toInt() + object["draws"].toInt(), 4);
    QVERIFY(object["red_goals"].toInt() + object["blue_goals"].toInt() > 0);

    // Same seed, same output; the tool and the library agree.
    QCOMPARE(RunDuel(arguments).out, run.out);
    const auto options = duel::ParseArguments(Strings(arguments)).options;
    QVERIFY(options);
    QCOMPARE(QByteArray::fromStdString(duel::Json(*options, duel::Play(*options))), run.out);
}

void TestDuel::table()
{
    const Run run = RunDuel(
        {"--red", "hard", "--blue", "idle", "--matches", "2", "--minutes", "1", "--seed", "3"});
    QCOMPARE(run.status, 0);
    const QString text = QString::fromUtf8(run.out);
    QVERIFY2(text.contains(QStringLiteral("red   hard")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("blue  idle")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("goal difference a minute")), qPrintable(text));
    QVERIFY2(run.err.isEmpty(), run.err.constData());
}

void TestDuel::badCommandLine()
{
    const Run run = RunDuel({"--red", "expert"});
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY(run.err.contains("bad value for --red: expert"));
    QVERIFY(run.err.contains("usage: quabble-duel"));
}

void TestDuel::levelsInOrder_data()
{
    QTest::addColumn<QString>("stronger");
    QTest::addColumn<QString>("weaker");
    QTest::newRow("easy beats idle") << "easy"
                                     << "idle";
    QTest::newRow("normal beats idle") << "normal"
                                       << "idle";
    QTest::newRow("hard beats idle") << "hard"
                                     << "idle";
    QTest::newRow("normal beats easy") << "normal"
                                       << "easy";
    QTest::newRow("hard beats normal") << "hard"
                                       << "normal";
    QTest::newRow("hard beats easy") << "hard"
                                     << "easy";
    // A person at the keys with no plan, for whom the computer must be more than a wall.
    QTest::newRow("easy beats the masher") << "easy"
                                           << "masher";
    QTest::newRow("normal beats the masher") << "normal"
                                             << "masher";
    QTest::newRow("hard beats the masher") << "hard"
                                           << "masher";
}

void TestDuel::levelsInOrder()
{
    QFETCH(QString, stronger);
    QFETCH(QString, weaker);

    // A few short duels on each side; docs/computer.md has the full table.
    for (const bool stronger_red : {true, false}) {
        duel::Options options;
        options.arena = duel::ParseArguments({}).options->arena;
        options.red = (stronger_red ? stronger : weaker).toStdString();
        options.blue = (stronger_red ? weaker : stronger).toStdString();
        options.matches = 60;
        options.minutes = 1;
        options.seed = 2026;
        const duel::Result result = duel::Play(options);
        const int wins = stronger_red ? result.red_wins : result.blue_wins;
        const int losses = stronger_red ? result.blue_wins : result.red_wins;
        QVERIFY2(wins > losses, qPrintable(QString::fromStdString(duel::Table(options, result))));
    }
}

void TestDuel::scoresWithFriction_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("red");
    for (const char* level : {"easy", "normal", "hard"}) {
        QTest::addRow("%s as red", level) << level << true;
        QTest::addRow("%s as blue", level) << level << false;
    }
}

void TestDuel::scoresWithFriction()
{
    QFETCH(QString, level);
    QFETCH(bool, red);

    // With friction a ball comes to rest; the computer has to fetch it from wherever it lies
    // and push it home, not wait for it in its own half or circle it.
    const QString other = QStringLiteral("idle");
    const QStringList line = {"--red",      red ? level : other,
                              "--blue",     red ? other : level,
                              "--matches",  "10",
                              "--minutes",  "1",
                              "--seed",     "2026",
                              "--friction", "medium"};
    std::vector<std::string> arguments;
    for (const QString& argument : line) {
        arguments.push_back(argument.toStdString());
    }
    const duel::Parsed parsed = duel::ParseArguments(arguments);
    QVERIFY(parsed.options);
    const duel::Result result = duel::Play(*parsed.options);
    const int wins = red ? result.red_wins : result.blue_wins;
    const int goals = red ? result.red_goals : result.blue_goals;
    QVERIFY2(wins >= 9 && goals >= 15,
             qPrintable(QString::fromStdString(duel::Table(*parsed.options, result))));
}

QTEST_GUILESS_MAIN(TestDuel)
#include "tst_duel.moc"
