// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer player and the frame it is played in: whose controls it presses, how fast,
// and that a seed decides its whole match.

#include "arena.h"
#include "collision.h"
#include "computer.h"
#include "control.h"
#include "frame.h"
#include "game.h"
#include "gamestate.h"
#include "keyrepeat.h"
#include "level.h"
#include "match.h"
#include "settings.h"
#include "source.h"

#include <QTest>
#include <algorithm>
#include <map>
#include <vector>

using namespace tamo::qbbl;

Q_DECLARE_METATYPE(Pilots)
Q_DECLARE_METATYPE(BallCount)

namespace {

// A held key repeats at most this often a second, after its first press.
constexpr int repeats_per_second = 30;

Game NewGame(const ArenaSettings& settings = DefaultArena())
{
    return MakeGame(settings);
}

} // namespace

class TestComputer : public QObject
{
    Q_OBJECT

private slots:
    void onlyItsOwnControls_data();
    void onlyItsOwnControls();
    void neverFasterThanAHeldKey_data();
    void neverFasterThanAHeldKey();
    void playsABallAtRestAnywhere_data();
    void playsABallAtRestAnywhere();
    void peopleKeepTheirControls();
    void seedDecidesTheMatch_data();
    void seedDecidesTheMatch();
};

void TestComputer::onlyItsOwnControls_data()
{
    QTest::addColumn<Pilots>("pilots");
    QTest::addColumn<BallCount>("balls");

    for (const Level level : all_levels) {
        const QByteArray name(LevelName(level).data(), qsizetype(LevelName(level).size()));
        QTest::newRow(("red " + name).constData()) << Pilots{level, std::nullopt} << BallCount::one;
        QTest::newRow(("blue " + name).constData())
            << Pilots{std::nullopt, level} << BallCount::one;
    }
    QTest::newRow("both, two balls") << Pilots{Level::normal, Level::hard} << BallCount::two;
}

void TestComputer::onlyItsOwnControls()
{
    QFETCH(Pilots, pilots);
    QFETCH(BallCount, balls);

    ArenaSettings settings = DefaultArena();
    settings.n_balls = balls;
    Match match(NewGame(settings), pilots, 7);
    std::vector<bool> turned(pilots.size(), false);
    std::vector<bool> pushed(pilots.size(), false);
    for (int frame = 0; frame != 20 * frames_per_second; ++frame) {
        std::vector<int> headings;
        for (const auto& player : match.GetGame().GetPlayers()) {
            headings.push_back(player.GetHeading());
        }
        match.Frame();
        for (const Control control : match.GetActed()) {
            QVERIFY2(pilots[control.player].has_value(), "a control of a person's player acted");
            (control.action == Action::accelerate ? pushed : turned)[control.player] = true;
        }
        // Only a turn changes where a player faces: nobody turned the person's player.
        for (std::size_t i = 0; i != pilots.size(); ++i) {
            if (!pilots[i]) {
                QCOMPARE(match.GetGame().GetPlayers()[i].GetHeading(), headings[i]);
            }
        }
    }
    for (std::size_t i = 0; i != pilots.size(); ++i) {
        QCOMPARE(pushed[i], pilots[i].has_value());
        QCOMPARE(turned[i], pilots[i].has_value());
    }
}

void TestComputer::neverFasterThanAHeldKey_data()
{
    QTest::addColumn<Level>("level");
    for (const Level level : all_levels) {
        QTest::newRow(LevelName(level).data()) << level;
    }
}

void TestComputer::neverFasterThanAHeldKey()
{
    QFETCH(Level, level);

    Match match(NewGame(), {level, level}, 11);
    // For each control, the frames it acted in.
    std::map<Control, std::vector<int>> acts;
    const int frames = 60 * frames_per_second;
    for (int frame = 0; frame != frames; ++frame) {
        match.Frame();
        for (const Control control : match.GetActed()) {
            acts[control].push_back(frame);
        }
    }
    QCOMPARE(acts.size(), std::size_t(4));
    for (const auto& [control, frames_acted] : acts) {
        QVERIFY2(frames_acted.size() > 10, "the computer hardly played");
        // In any stretch of n frames, no more than a held key gives: its first press and the
        // repeats of n frames.
        for (const int stretch : {1, 2, 5, 10, frames_per_second, 3 * frames_per_second}) {
            const auto allowed = 1 + stretch * repeats_per_second / frames_per_second;
            for (std::size_t first = 0; first != frames_acted.size(); ++first) {
                const auto end =
                    std::lower_bound(frames_acted.begin() + long(first), frames_acted.end(),
                                     frames_acted[first] + stretch);
                const auto count = end - (frames_acted.begin() + long(first));
                if (count > allowed) {
                    QFAIL(qPrintable(QStringLiteral("control %1/%2 acted %3 times in %4 frames "
                                                    "from frame %5")
                                         .arg(control.player)
                                         .arg(int(control.action))
                                         .arg(count)
                                         .arg(stretch)
                                         .arg(frames_acted[first])));
                }
            }
        }
    }
}

void TestComputer::playsABallAtRestAnywhere_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<double>("friction");
    // The ball lies at rest a quarter of the arena from the wall the computer attacks, beyond
    // the middle; nobody else will ever play it.
    QTest::newRow("red, no friction") << 0 << no_friction;
    QTest::newRow("blue, no friction") << 1 << no_friction;
    QTest::newRow("red, friction Low") << 0 << low_friction;
    QTest::newRow("blue, friction Medium") << 1 << medium_friction;
}

void TestComputer::playsABallAtRestAnywhere()
{
    QFETCH(int, player);
    QFETCH(double, friction);

    ArenaSettings settings = DefaultArena();
    settings.friction = friction;
    std::vector<SpritePlayer> players = CreatePlayers(settings);
    std::vector<SpriteBall> balls = CreateBalls(settings);
    const double quarter = settings.screen_width / 4.0;
    const bool red = player == 0;
    balls[0].m_x = red ? 3.0 * quarter : quarter;
    // The other player out of the way, in a corner of its own half.
    SpritePlayer& other = players[red ? 1 : 0];
    other.m_x = red ? settings.screen_width - other.m_size : 0.0;
    other.m_y = 0.0;
    const Game game(settings, players, balls, CreateObstacles(settings));
    const Pilots pilots =
        red ? Pilots{Level::hard, std::nullopt} : Pilots{std::nullopt, Level::hard};
    Match match(game, pilots, 5);
    const SpriteBall& ball = match.GetGame().GetBalls()[0];
    const double lying_x = ball.m_x;
    for (int frame = 0; frame != 20 * frames_per_second && ball.m_x == lying_x; ++frame) {
        match.Frame();
    }
    QVERIFY2(ball.m_x != lying_x, "the computer left the ball lying beyond the middle");
}

void TestComputer::peopleKeepTheirControls()
{
    // Blue's keys pressed while the computer steers blue change nothing; red's still act.
    const Pilots pilots{std::nullopt, Level::hard};
    Match pressed(NewGame(), pilots, 3);
    Match untouched(NewGame(), pilots, 3);
    for (int frame = 0; frame != 5 * frames_per_second; ++frame) {
        for (const Action action : all_actions) {
            pressed.Press({1, action}, Source::keyboard);
        }
        pressed.Frame();
        untouched.Frame();
        if (frame % 7 == 0) {
            for (const Action action : all_actions) {
                pressed.Release({1, action}, Source::keyboard);
            }
        }
    }
    QCOMPARE(State(pressed.GetGame()), State(untouched.GetGame()));

    const int before = pressed.GetGame().GetPlayers()[0].GetHeading();
    // A person's press acts at once, before the next frame.
    const Control red_turn{0, Action::turn};
    pressed.Press(red_turn, Source::keyboard);
    QCOMPARE(pressed.GetGame().GetPlayers()[0].GetHeading(), (before + 1) % 20);
    // Held for two seconds: the first press, then the repeat at its own pace. The headings
    // wrap after twenty turns, so the turns are counted as they act, the first press with them.
    int turns = 0;
    for (int frame = 0; frame != 2 * frames_per_second; ++frame) {
        pressed.Frame();
        const std::vector<Control>& acted = pressed.GetActed();
        turns += static_cast<int>(std::count(acted.begin(), acted.end(), red_turn));
    }
    QVERIFY2(turns > 1 && turns <= 1 + 2 * repeats_per_second, qPrintable(QString::number(turns)));
    // The window loses the keyboard: the person's keys let go, the computer plays on.
    pressed.ReleasePeople();
    pressed.Frame();
    const int let_go = pressed.GetGame().GetPlayers()[0].GetHeading();
    for (int frame = 0; frame != frames_per_second; ++frame) {
        pressed.Frame();
    }
    QCOMPARE(pressed.GetGame().GetPlayers()[0].GetHeading(), let_go);
}

void TestComputer::seedDecidesTheMatch_data()
{
    QTest::addColumn<Pilots>("pilots");
    QTest::newRow("easy against hard") << Pilots{Level::easy, Level::hard};
    QTest::newRow("normal against a person") << Pilots{Level::normal, std::nullopt};
    QTest::newRow("a person against easy") << Pilots{std::nullopt, Level::easy};
}

void TestComputer::seedDecidesTheMatch()
{
    QFETCH(Pilots, pilots);

    Match first(NewGame(), pilots, 42);
    Match again(NewGame(), pilots, 42);
    Match other(NewGame(), pilots, 43);
    bool differed = false;
    for (int frame = 0; frame != 30 * frames_per_second; ++frame) {
        first.Frame();
        again.Frame();
        other.Frame();
        QCOMPARE(State(again.GetGame()), State(first.GetGame()));
        differed = differed || State(other.GetGame()) != State(first.GetGame());
    }
    // The seed is the computers' only luck: another one plays another match.
    QVERIFY(differed);
}

QTEST_APPLESS_MAIN(TestComputer)
#include "tst_computer.moc"
