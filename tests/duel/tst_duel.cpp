// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quabble-duel: its command line, its output, its strength table, and the order of the levels
// it measures.

#include "duel.h"
#include "frame.h"
#include "replay.h"
#include "replaycodec.h"
#include "replayplayer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tamo::qbbl;

namespace {

// Checks the duel tool from two sides: by running the built program and reading its status, output
// and errors, and by calling the duel library within the test process. RunDuel serves the first
// kind, ParseArguments and Play the second, and several tests hold the one against the other for
// the same arguments. Data functions supply the command lines and expected results, row by row.
// The tests keep nothing in the test object, so none depends on another having run.
struct Run
{
    // Stays -1 when the program could not be started, took too long or crashed, so a comparison
    // with an expected status of 0, 1 or 2 fails.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program to its end and collects what it wrote. When that fails the default Run goes
// back, with both texts empty, so callers check the status before they read the output.
Run RunDuel(const QStringList& arguments)
{
    QProcess process;
    // The macro has to be a string literal, as QStringLiteral takes nothing else. The arguments go
    // over as a list without a shell, so an empty one arrives as an argument of its own.
    process.start(QStringLiteral(QUABBLE_DUEL), arguments);
    Run run;
    // Two minutes of real time for the whole run, however many game minutes it plays. A program
    // that never started fails the wait too. One still running is killed when the QProcess is
    // destroyed on return.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        return run;
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The library takes standard strings. Order and empty items are kept, so both sides see the same
// command line.
std::vector<std::string> Strings(const QStringList& list)
{
    std::vector<std::string> strings;
    for (const QString& item : list) {
        strings.push_back(item.toStdString());
    }
    return strings;
}

} // namespace

// QTest runs each private slot as a test. A slot whose name ends in _data is not a test itself: it
// fills the rows for the slot of the same name, which then runs once for each row.
class TestDuel : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void json();
    void table();
    void badCommandLine_data();
    void badCommandLine();
    void help_data();
    void help();
    void strengthTable();
    void savedReplaysPlayBack();
    void unwritableReplayFolder();
    void matchLength_data();
    void matchLength();
    void levelsInOrder_data();
    void levelsInOrder();
    void scoresWithFriction_data();
    void scoresWithFriction();
};

void TestDuel::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Friction is held in whole thousandths, so that it can be compared as an integer.
    QTest::addColumn<int>("friction_thousandths");
    QTest::addColumn<int>("balls");
    QTest::addColumn<bool>("table");
    // What the parser must hand back of the line: the options for the arena and the match length,
    // without levels, counts or seed. The strength table prints them again in its heading.
    QTest::addColumn<QStringList>("arena_arguments");

    const auto line = [](const char* text) { return QString::fromLatin1(text).split(' '); };
    QTest::newRow("the usual") << line("--red hard --blue idle --matches 3 --minutes 2 --seed 9")
                               << 1000 << 1 << false << QStringList();
    QTest::newRow("another arena")
        << line("--red easy --blue normal --friction medium --balls 2 --obstacles 2") << 990 << 2
        << false << line("--friction medium --balls 2 --obstacles 2");
    QTest::newRow("a match with an end") << line("--red easy --match first-to-5") << 1000 << 1
                                         << false << line("--match first-to-5");
    // The largest values taken. The seed is 2^64 - 1, the top of an unsigned 64-bit number; one
    // match more or a seed one higher is among the bad values further down.
    QTest::newRow("the longest")
        << line("--matches 1000000 --minutes 10080 --seed 18446744073709551615") << 1000 << 1
        << false << QStringList();
    QTest::newRow("strength table")
        << line("--table --matches 5 --friction low") << 999 << 1 << true << line("--friction low");
}

// Only parses, in this process, so even the row with a million matches takes no time.
void TestDuel::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, friction_thousandths);
    QFETCH(int, balls);
    QFETCH(bool, table);
    QFETCH(QStringList, arena_arguments);

    const duel::Parsed parsed = duel::ParseArguments(Strings(arguments));
    // Has to come before the options are read: on a bad line there are none, and the parser's own
    // message then explains the failure.
    QVERIFY2(parsed.options, parsed.error.c_str());
    QVERIFY(parsed.error.empty());
    const ArenaSettings arena = ArenaSettingsFor(parsed.options->arena, standard_arena_size);
    // Rounding takes out the binary fraction's error: a friction of 0.99 compares as 990.
    QCOMPARE(qRound(arena.friction * 1000), friction_thousandths);
    QCOMPARE(Count(arena.n_balls), balls);
    QCOMPARE(parsed.options->table, table);
    QCOMPARE(parsed.options->arena_arguments, Strings(arena_arguments));
    // The rest of the arena is the arena dialog's as it first shows.
    QCOMPARE(parsed.options->arena.screen_size, ScreenSize::standard);
    QCOMPARE(arena.screen_width, 640);
    QCOMPARE(arena.screen_height, 400);
    QCOMPARE(arena.formation, Formation::circle_inward);
}

// Checks the fields of the program's JSON, then has the program and the library each play the same
// duel again and compares the text.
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
    // QJsonObject gives its keys sorted, whatever their order in the text, so this list is
    // alphabetical and a new field has to go in at its sorted place.
    const QStringList keys = {"blue",      "blue_goals", "blue_wins", "draws",
                              "match",     "matches",    "minutes",   "red",
                              "red_goals", "red_wins",   "unfinished"};
    QCOMPARE(object.keys(), keys);
    QCOMPARE(object["red"].toString(), QStringLiteral("normal"));
    QCOMPARE(object["blue"].toString(), QStringLiteral("easy"));
    QCOMPARE(object["matches"].toInt(), 4);
    QCOMPARE(object["match"].toString(), QStringLiteral("endless"));
    QCOMPARE(object["unfinished"].toInt(), 0);
    QCOMPARE(object["minutes"].toInt(), 1);
    // Each match counts once, as a win for red, a win for blue or a draw, so the three add up to
    // the four matches asked for.
    QCOMPARE(object["red_wins"].toInt() + object["blue_wins"].toInt() + object["draws"].toInt(), 4);
    // Without a goal the comparisons below would prove little, as two duels in which nothing
    // happened look alike.
    QVERIFY(object["red_goals"].toInt() + object["blue_goals"].toInt() > 0);

    // Same seed, same output; the tool and the library agree.
    QCOMPARE(RunDuel(arguments).out, run.out);
    const auto options = duel::ParseArguments(Strings(arguments)).options;
    QVERIFY(options);
    // Compared byte for byte, so the library's text must be the whole output, any line end
    // included.
    QCOMPARE(QByteArray::fromStdString(duel::Json(*options, duel::Play(*options))), run.out);
}

// The output without --json. Only fragments are looked for, but the spaces between side and level
// are part of them, so a changed column width shows here.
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

// Each row pairs a command line with the exact first line of the error, less the program's name.
// The accepted ranges are spelled out in the messages, so a changed limit has to be changed here
// as well.
void TestDuel::badCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    // Splits at every space, so a value with a space in it becomes several arguments.
    const auto line = [](const char* text) { return QString::fromLatin1(text).split(' '); };
    const QString count = QStringLiteral("a whole number from 1 to 1000000");
    const QString length = QStringLiteral("a whole number from 1 to 10080");
    const QString seed = QStringLiteral("a whole number from 0 to 18446744073709551615");
    const QString levels = QStringLiteral("idle, easy, normal, hard or masher");
    // Builds the message for a refused value: --balls, 3 and "1 or 2" give "bad value for --balls:
    // 3 (1 or 2)". Passing all three to one arg call keeps a percent sign in a value from being
    // taken for a placeholder.
    const auto bad = [](const char* option, const char* value, const QString& takes) {
        return QStringLiteral("bad value for %1: %2 (%3)")
            .arg(QLatin1String(option), QLatin1String(value), takes);
    };
    QTest::newRow("no matches") << line("--matches 0") << bad("--matches", "0", count);
    QTest::newRow("negative matches") << line("--matches -3") << bad("--matches", "-3", count);
    QTest::newRow("a match too many")
        << line("--matches 1000001") << bad("--matches", "1000001", count);
    // Past the range of a 32-bit int, yet it must be refused with the same message as a value just
    // over the limit.
    QTest::newRow("matches beyond any int")
        << line("--matches 99999999999") << bad("--matches", "99999999999", count);
    QTest::newRow("no minutes") << line("--minutes 0") << bad("--minutes", "0", length);
    QTest::newRow("negative minutes") << line("--minutes -1") << bad("--minutes", "-1", length);
    // A match this long once counted its frames past the end of an int.
    QTest::newRow("a million minutes")
        << line("--minutes 1000000") << bad("--minutes", "1000000", length);
    QTest::newRow("minutes in words")
        << line("--minutes three") << bad("--minutes", "three", length);
    QTest::newRow("minutes with a unit") << line("--minutes 3m") << bad("--minutes", "3m", length);
    QTest::newRow("half a minute") << line("--minutes 0.5") << bad("--minutes", "0.5", length);
    QTest::newRow("minutes empty") << QStringList{"--minutes", ""} << bad("--minutes", "", length);
    QTest::newRow("negative seed") << line("--seed -1") << bad("--seed", "-1", seed);
    // Exactly 2^64, one more than the highest seed.
    QTest::newRow("seed beyond 64 bits")
        << line("--seed 18446744073709551616") << bad("--seed", "18446744073709551616", seed);
    QTest::newRow("unknown level") << line("--red expert") << bad("--red", "expert", levels);
    QTest::newRow("level in capitals") << line("--blue Hard") << bad("--blue", "Hard", levels);
    QTest::newRow("three balls") << line("--balls 3") << bad("--balls", "3", "1 or 2");
    QTest::newRow("one obstacle") << line("--obstacles 1") << bad("--obstacles", "1", "0 or 2");
    QTest::newRow("unknown friction")
        << line("--friction high") << bad("--friction", "high", "none, low or medium");
    QTest::newRow("unknown formation")
        << line("--formation square") << bad("--formation", "square", "line, inward or outward");
    const QString lengths =
        QStringLiteral("endless, first-to-3, first-to-5, first-to-10, 3-minutes or 5-minutes");
    QTest::newRow("unknown match length")
        << line("--match first-to-4") << bad("--match", "first-to-4", lengths);
    // The line splits into --match, First, to and 3, so the value refused is First alone and the
    // words after it are not reached.
    QTest::newRow("match length in words")
        << line("--match First to 3") << bad("--match", "First", lengths);
    QTest::newRow("match length in minutes alone")
        << line("--match 3") << bad("--match", "3", lengths);
    // The match would be cut before its time, every one unfinished.
    QTest::newRow("timed match longer than the minutes")
        << line("--match 5-minutes --minutes 4")
        << "--minutes 4 is shorter than a match of 5 minutes";
    QTest::newRow("missing value") << line("--red") << "--red needs a value";
    QTest::newRow("missing value at the end")
        << line("--matches 3 --minutes") << "--minutes needs a value";
    QTest::newRow("unknown option") << line("--colour red") << "unknown option --colour";
    // With nothing after it, the word is reported for its missing value, not as an unknown option
    // as in the row above.
    QTest::newRow("a value without its option") << line("hard") << "hard needs a value";
    QTest::newRow("table with a side")
        << line("--table --red hard")
        << "--table plays every pair of its own; it takes no --red, --blue, --json or "
           "--save-replay";
    // Here --json comes before --table, while in the other two rows --table comes first: the clash
    // must be found in either order.
    QTest::newRow("table as JSON")
        << line("--json --table")
        << "--table plays every pair of its own; it takes no --red, --blue, --json or "
           "--save-replay";
    QTest::newRow("table with replays")
        << line("--table --save-replay /tmp/x")
        << "--table plays every pair of its own; it takes no --red, --blue, --json or "
           "--save-replay";
    // 1440 minutes is within the 10080 allowed for a duel; only together with --save-replay does
    // the lower limit of 360 apply.
    QTest::newRow("replays of a day") << line("--save-replay /tmp/x --minutes 1440")
                                      << "--save-replay keeps matches of at most 360 minutes";
    QTest::newRow("replays nowhere")
        << QStringList{"--save-replay", ""} << bad("--save-replay", "", "a folder");
}

// A bad command line plays nothing: it says what is wrong and how to do it right, and exits
// with status 2.
void TestDuel::badCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    const Run run = RunDuel(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    const QStringList lines = QString::fromUtf8(run.err).split(QLatin1Char('\n'));
    // value gives an empty string for a line that is not there, so an error text that is too short
    // fails the comparison instead of reading past the list.
    QCOMPARE(lines.value(0), QStringLiteral("quabble-duel: ") + error);
    QVERIFY2(lines.value(1).startsWith(QLatin1String("usage: quabble-duel")), run.err.constData());
}

void TestDuel::help_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--help") << QStringList{"--help"};
    QTest::newRow("-h") << QStringList{"-h"};
    // The --matches at the end lacks its value, which alone would end with status 2. Help has to
    // win over that mistake.
    QTest::newRow("among other options") << QStringList{"--red", "hard", "--help", "--matches"};
}

// Asking for help is not a mistake: the usage goes to the standard output, and nothing is played.
void TestDuel::help()
{
    QFETCH(QStringList, arguments);

    const Run run = RunDuel(arguments);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.startsWith("usage: quabble-duel"), run.out.constData());
    QVERIFY2(run.out.contains("--help"), run.out.constData());
    QVERIFY2(run.err.isEmpty(), run.err.constData());
}

// Each duel's replay plays again to the duel's own end: the hash its match had after the last
// frame, and the goals the duel counted.
void TestDuel::savedReplaysPlayBack()
{
    QTemporaryDir dir;
    // Not made here: the program has to create the folder itself.
    const QString folder = dir.filePath("replays");
    const Run run =
        RunDuel({"--red", "masher", "--blue", "hard", "--matches", "2", "--minutes", "1", "--seed",
                 "3", "--friction", "low", "--json", "--save-replay", folder});
    QCOMPARE(run.status, 0);
    const QJsonObject result = QJsonDocument::fromJson(run.out).object();
    // The listing is sorted by name, which for two files is also the order they are numbered in.
    // With ten or more, match-10 would come before match-2.
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             (QStringList{"match-1.qreplay", "match-2.qreplay"}));
    int red_goals = 0;
    int blue_goals = 0;
    for (const QString name : {"match-1.qreplay", "match-2.qreplay"}) {
        QFile file(folder + "/" + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The span only views the bytes of the file, which stay alive to the end of the loop body,
        // as does the decoded replay that the reference below points into.
        const DecodedReplay decoded = DecodeReplay(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())));
        QVERIFY(decoded.replay);
        const Replay& replay = *decoded.replay;
        // Red's level comes first, then blue's, in the order the score is read below.
        QCOMPARE(replay.setup.names, (std::vector<std::string>{"masher", "hard"}));
        // The default match is endless, so it fills the one minute asked for to the last frame.
        QCOMPARE(replay.summary.frames, frames_per_minute);
        QVERIFY2(!replay.steps.empty(), "the masher's keys are in it");
        ReplayPlayer player(replay);
        QVERIFY(player.ReachesRecordedEnd());
        // Hash and score are those of the frame the player has reached, so the seek has to come
        // before they are read.
        player.Seek(player.GetLength());
        QCOMPARE(player.GetMatch().Hash(), replay.summary.hash);
        red_goals += player.GetMatch().GetGame().GetScore().first;
        blue_goals += player.GetMatch().GetGame().GetScore().second;
    }
    // The goals of both replays together must be the totals the program printed for the whole
    // duel.
    QCOMPARE(red_goals, result["red_goals"].toInt());
    QCOMPARE(blue_goals, result["blue_goals"].toInt());
    QVERIFY(red_goals + blue_goals > 0);
}

// A folder that cannot be made is named, and the duel ends with status 1.
void TestDuel::unwritableReplayFolder()
{
    QTemporaryDir dir;
    // A plain file where the path needs a folder: nothing can be created below it, whatever rights
    // the user running the test has.
    QFile blocker(dir.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Run run = RunDuel(
        {"--matches", "1", "--minutes", "1", "--save-replay", dir.filePath("file/replays")});
    // Status 1 and not 2, as the command line itself is right and only the work failed.
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith("quabble-duel: cannot make "), run.err.constData());
    QVERIFY(run.out.isEmpty());
}

// Reads the table the program prints, then plays the duel of each row through the library and
// rebuilds the row from its result. A wrong pairing, a swapped side or a wrong sum shows as a
// differing line.
void TestDuel::strengthTable()
{
    const QStringList arguments = {"--table", "--matches", "2", "--minutes",  "1",     "--seed",
                                   "3",       "--balls",   "2", "--friction", "medium"};
    const Run run = RunDuel(arguments);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    // The text ends with a line end, so the split leaves an empty last item; takeLast removes it
    // below, and only the rows remain.
    QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    // The heading gives the command that repeats a single row, with R and B for the levels. The
    // arena's options follow the seed, in the order they were given.
    QCOMPARE(lines.takeFirst(), QStringLiteral("2 matches of 1 minutes on each side, seed 3: "
                                               "quabble-duel --red R --blue B --matches 2 "
                                               "--minutes 1 --seed 3 --balls 2 --friction medium "
                                               "--json"));
    QCOMPARE(lines.takeFirst(), QString());
    QCOMPARE(lines.takeFirst(), QStringLiteral("| Stronger | Weaker | Its side | Won | Lost | "
                                               "Drawn | Won of all | Won of decided | Its goals "
                                               "| Their goals | Goal difference a minute |"));
    QCOMPARE(lines.takeFirst(), QStringLiteral("|---|---|---|---|---|---|---|---|---|---|---|"));
    QCOMPARE(lines.takeLast(), QString());

    // Each level against idle, against the levels below it and against the masher, on both
    // sides; each row the duel it names.
    const char* const pairs[][2] = {
        {"easy", "idle"},   {"normal", "idle"},   {"hard", "idle"},
        {"normal", "easy"}, {"hard", "normal"},   {"hard", "easy"},
        {"easy", "masher"}, {"normal", "masher"}, {"hard", "masher"},
    };
    // Nine pairs with two rows each make 18. This also keeps i / 2 within the pairs in the loop
    // below.
    QCOMPARE(lines.size(), 2 * qsizetype(std::size(pairs)));
    // Carries over the arena, matches, minutes and seed of the table's command line; the loop
    // changes only the two levels.
    duel::Options options = *duel::ParseArguments(Strings(arguments)).options;
    for (qsizetype i = 0; i != lines.size(); ++i) {
        // Even rows have the stronger level as red, odd rows as blue. Row 5, for example, is pair
        // 2, hard against idle, with hard as blue.
        const bool red = i % 2 == 0;
        const QString stronger = QLatin1String(pairs[i / 2][0]);
        const QString weaker = QLatin1String(pairs[i / 2][1]);
        options.red = (red ? stronger : weaker).toStdString();
        options.blue = (red ? weaker : stronger).toStdString();
        const duel::Result result = duel::Play(options);
        // Results are counted by colour but the table by level, so wins and goals change places
        // when the stronger level plays blue.
        const int won = red ? result.red_wins : result.blue_wins;
        const int lost = red ? result.blue_wins : result.red_wins;
        const qint64 goals = red ? result.red_goals : result.blue_goals;
        const qint64 against = red ? result.blue_goals : result.red_goals;
        // The factors 50 and 2 rest on two matches of one minute and must change with the
        // arguments above. One win, one draw and goals of 5 to 2 give 50 % of all, 100 % of
        // decided and +1.50 goals a minute. Percentages are whole numbers rounded down, and with
        // no match decided the second is 0 rather than a division by zero.
        const QString expected =
            QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 % | %8 % | %9 | %10 | %11 |")
                .arg(stronger, weaker, red ? QStringLiteral("red") : QStringLiteral("blue"))
                .arg(won)
                .arg(lost)
                .arg(result.draws)
                .arg(50 * won)
                .arg(won + lost != 0 ? 100 * won / (won + lost) : 0)
                .arg(goals)
                .arg(against)
                .arg(QString::asprintf("%+.2f", double(goals - against) / 2));
        QCOMPARE(lines[i], expected);
    }
}

void TestDuel::matchLength_data()
{
    QTest::addColumn<QStringList>("arguments");
    // What the JSON must report. Rows that give no --minutes expect 60, the default for a match
    // with an end.
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("red_wins");
    QTest::addColumn<int>("draws");
    // A match stopped while level counts as a draw as well, so the rows with three unfinished
    // matches also expect three draws.
    QTest::addColumn<int>("unfinished");
    QTest::addColumn<int>("red_goals"); // -1: any

    const auto line = [](const char* text) { return QString::fromLatin1(text).split(' '); };
    // One ball scores one goal at a time: a first-to-3 match won ends at 3.
    QTest::newRow("first to 3, won")
        << line("--red hard --blue idle --match first-to-3") << 60 << 3 << 0 << 0 << 9;
    // Nobody scores: each match runs to its minutes and stops unfinished, level.
    QTest::newRow("first to 3, nobody scores")
        << line("--red idle --blue idle --minutes 2 --match first-to-3") << 2 << 0 << 3 << 3 << 0;
    // Level at time goes on to golden goal, which nobody scores either.
    QTest::newRow("3 minutes, golden goal never comes")
        << line("--red idle --blue idle --minutes 4 --match 3-minutes") << 4 << 0 << 3 << 3 << 0;
    // Time ends these matches, so the number of goals is not fixed by the rules and only the wins
    // are checked.
    QTest::newRow("3 minutes, won")
        << line("--red hard --blue idle --match 3-minutes") << 60 << 3 << 0 << 0 << -1;
}

// A duel of matches with an end plays each until it ends, and counts who won it.
void TestDuel::matchLength()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, minutes);
    QFETCH(int, red_wins);
    QFETCH(int, draws);
    QFETCH(int, unfinished);
    QFETCH(int, red_goals);

    // Three matches, as the rows' counts assume: three wins of first-to-3 make the 9 red goals
    // expected there.
    const Run run = RunDuel(arguments + QStringList{"--matches", "3", "--seed", "7", "--json"});
    QCOMPARE(run.status, 0);
    const QJsonObject object = QJsonDocument::fromJson(run.out).object();
    // Each row names the length last.
    QCOMPARE(object["match"].toString(), arguments.last());
    QCOMPARE(object["minutes"].toInt(), minutes);
    QCOMPARE(object["red_wins"].toInt(), red_wins);
    // Blue is idle in every row, so it is never expected to win.
    QCOMPARE(object["blue_wins"].toInt(), 0);
    QCOMPARE(object["draws"].toInt(), draws);
    QCOMPARE(object["unfinished"].toInt(), unfinished);
    if (red_goals >= 0) {
        QCOMPARE(object["red_goals"].toInt(), red_goals);
    }
}

// The same nine pairs as in the strength table, but here the order itself is tested: the first
// level has to win more than it loses.
void TestDuel::levelsInOrder_data()
{
    QTest::addColumn<QString>("stronger");
    QTest::addColumn<QString>("weaker");
    // QTest stores a plain literal as a QString, which is what these columns hold.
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

// Plays through the library, each pair twice with the sides changed, so a level cannot pass merely
// because one side is easier to play.
void TestDuel::levelsInOrder()
{
    QFETCH(QString, stronger);
    QFETCH(QString, weaker);

    // A few short duels on each side; docs/computer.md has the full table.
    for (const bool stronger_red : {true, false}) {
        duel::Options options;
        // An empty command line is valid and gives the default arena.
        options.arena = duel::ParseArguments({}).options->arena;
        options.red = (stronger_red ? stronger : weaker).toStdString();
        options.blue = (stronger_red ? weaker : stronger).toStdString();
        options.matches = 60;
        options.minutes = 1;
        // The same seed gives the same duel, so a pair does not pass on one run and fail on the
        // next.
        options.seed = 2026;
        const duel::Result result = duel::Play(options);
        const int wins = stronger_red ? result.red_wins : result.blue_wins;
        const int losses = stronger_red ? result.blue_wins : result.red_wins;
        // Draws are left out: 10 won, 9 lost and 41 drawn would pass. On failure the duel's own
        // table is the message.
        QVERIFY2(wins > losses, qPrintable(QString::fromStdString(duel::Table(options, result))));
    }
}

// Each level once on either side, six rows in all.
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
    // Goes through the parser, unlike the test above, because medium friction is chosen by an
    // option.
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
    // The options are read right below, so a line that fails to parse has to stop the test here.
    QVERIFY(parsed.options);
    const duel::Result result = duel::Play(*parsed.options);
    const int wins = red ? result.red_wins : result.blue_wins;
    const int goals = red ? result.red_goals : result.blue_goals;
    // Both limits are for ten matches of one minute. The goals matter as well as the wins: a level
    // that scored once in each match and then got stuck would win all ten with 10 goals and still
    // fail.
    QVERIFY2(wins >= 9 && goals >= 15,
             qPrintable(QString::fromStdString(duel::Table(*parsed.options, result))));
}

// Starts the tests with a QCoreApplication, which needs no display. The include after it is
// required because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDuel)
#include "tst_duel.moc"
