// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a match and its statistics: each length's rule, golden goal, and the goals, own
// goals, shots and possession a match counts from its frames. What the match takes from its
// players: what it records as acted replays it, and controls it should not take do nothing.

#include "arena.h"
#include "arenachoices.h"
#include "control.h"
#include "frame.h"
#include "game.h"
#include "gamestate.h"
#include "match.h"
#include "matchrule.h"
#include "source.h"
#include "testsupport/scene.h"

#include <QTest>
#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

using namespace tamo::qbbl;

Q_DECLARE_METATYPE(MatchLength)
Q_DECLARE_METATYPE(Pilots)
Q_DECLARE_METATYPE(Outcome)

namespace {

Game TwoBalls()
{
    ArenaSettings settings = DefaultArena();
    settings.n_balls = BallCount::two;
    settings.n_obstacles = ObstacleCount::two;
    return MakeGame(settings);
}

// Out of the ball's way along the middle.
constexpr Moving red_aside{100, 20, 0, 0};
constexpr Moving blue_aside{500, 20, 0, 0};

} // namespace

class TestMatch : public QObject
{
    Q_OBJECT

private slots:
    void lengths();
    void judge_data();
    void judge();
    void stats_data();
    void stats();
    void possession();
    void overMatchStandsStill();
    void goldenGoal();
    void hashFollowsStats();
    void actedReplaysTheMatch_data();
    void actedReplaysTheMatch();
    void controlsItDoesNotTake();
    void sourcesHoldTogether();
};

// Every length has its item, and the items name the rules they stand for.
void TestMatch::lengths()
{
    const std::pair<MatchLength, MatchRule> rules[] = {
        {MatchLength::endless, {}},
        {MatchLength::first_to_3, {MatchRule::Kind::goals, 3}},
        {MatchLength::first_to_5, {MatchRule::Kind::goals, 5}},
        {MatchLength::first_to_10, {MatchRule::Kind::goals, 10}},
        {MatchLength::minutes_3, {MatchRule::Kind::minutes, 3}},
        {MatchLength::minutes_5, {MatchRule::Kind::minutes, 5}},
    };
    QCOMPARE(std::size(match_length_choices), std::size(rules));
    for (std::size_t i = 0; i != std::size(rules); ++i) {
        QCOMPARE(match_length_choices[i].value, rules[i].first);
        QVERIFY(RuleOf(rules[i].first) == rules[i].second);
        QCOMPARE(ValueOfKey(match_length_choices, match_length_choices[i].key), rules[i].first);
    }
    QCOMPARE(ArenaChoices().match_length, MatchLength::endless);
    QCOMPARE(ChoiceOf(match_length_choices, MatchLength::first_to_5)->text, "First to 5");
    QCOMPARE(ChoiceOf(match_length_choices, MatchLength::minutes_3)->key, "3-minutes");
}

void TestMatch::judge_data()
{
    QTest::addColumn<MatchLength>("length");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("blue");
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("golden_goal");
    QTest::addColumn<Outcome>("outcome");

    constexpr qint64 minute = frames_per_minute;
    const auto row = [](const char* name, MatchLength length, int red, int blue, qint64 frames,
                        bool over, bool golden, Outcome outcome) {
        QTest::newRow(name) << length << red << blue << frames << over << golden << outcome;
    };
    // An endless match is only ever led.
    row("endless, a week in", MatchLength::endless, 40, 2, 7 * 24 * 60 * minute, false, false,
        Outcome::red);
    row("endless, level", MatchLength::endless, 0, 0, minute, false, false, Outcome::draw);

    row("first to 3, one short", MatchLength::first_to_3, 2, 1, minute, false, false, Outcome::red);
    row("first to 3, red wins", MatchLength::first_to_3, 3, 1, minute, true, false, Outcome::red);
    row("first to 3, blue wins", MatchLength::first_to_3, 0, 3, 1, true, false, Outcome::blue);
    // Two balls can bring both sides to 3 in one frame: no winner yet, the next goal decides.
    row("first to 3, both at once", MatchLength::first_to_3, 3, 3, minute, false, false,
        Outcome::draw);
    row("first to 3, after both at once", MatchLength::first_to_3, 3, 4, minute, true, false,
        Outcome::blue);
    row("first to 5, 4 is not enough", MatchLength::first_to_5, 4, 0, minute, false, false,
        Outcome::red);
    row("first to 5, won", MatchLength::first_to_5, 5, 4, minute, true, false, Outcome::red);
    row("first to 10, 9 is not enough", MatchLength::first_to_10, 9, 9, minute, false, false,
        Outcome::draw);
    row("first to 10, won", MatchLength::first_to_10, 9, 10, minute, true, false, Outcome::blue);
    // No clock in a first-to match.
    row("first to 3, an hour in", MatchLength::first_to_3, 2, 0, 60 * minute, false, false,
        Outcome::red);

    row("3 minutes, a frame short", MatchLength::minutes_3, 2, 0, 3 * minute - 1, false, false,
        Outcome::red);
    row("3 minutes, red ahead at time", MatchLength::minutes_3, 2, 1, 3 * minute, true, false,
        Outcome::red);
    row("3 minutes, blue ahead at time", MatchLength::minutes_3, 0, 1, 3 * minute, true, false,
        Outcome::blue);
    // Level at time is not a draw: the match goes on to golden goal.
    row("3 minutes, level at time", MatchLength::minutes_3, 1, 1, 3 * minute, false, true,
        Outcome::draw);
    row("3 minutes, still level after time", MatchLength::minutes_3, 0, 0, 4 * minute, false, true,
        Outcome::draw);
    row("3 minutes, the golden goal", MatchLength::minutes_3, 1, 2, 3 * minute + 1, true, false,
        Outcome::blue);
    row("5 minutes, ahead at 3", MatchLength::minutes_5, 1, 0, 3 * minute, false, false,
        Outcome::red);
    row("5 minutes, ahead at time", MatchLength::minutes_5, 1, 0, 5 * minute, true, false,
        Outcome::red);
    row("5 minutes, level at time", MatchLength::minutes_5, 3, 3, 5 * minute, false, true,
        Outcome::draw);
}

void TestMatch::judge()
{
    QFETCH(MatchLength, length);
    QFETCH(int, red);
    QFETCH(int, blue);
    QFETCH(qint64, frames);
    QFETCH(bool, over);
    QFETCH(bool, golden_goal);
    QFETCH(Outcome, outcome);

    const Verdict verdict = Judge(RuleOf(length), {red, blue}, frames);
    QCOMPARE(verdict.over, over);
    QCOMPARE(verdict.golden_goal, golden_goal);
    QCOMPARE(verdict.outcome, outcome);
}

void TestMatch::stats_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QList<int>>("red");  // goals, own goals, shots
    QTest::addColumn<QList<int>>("blue"); // goals, own goals, shots

    // Equal discs trade their speeds: a player that runs into a ball at rest stops, and the
    // ball goes on at the player's speed.
    // Each case stops before the ball comes back to a player.
    QTest::newRow("red shoots and scores")
        << Scene({100, scene_mouth_y, 4, 0}, blue_aside, {200, scene_mouth_y, 0, 0}) << 150
        << QList<int>{1, 0, 1} << QList<int>{0, 0, 0};
    QTest::newRow("blue shoots and scores")
        << Scene(red_aside, {508, scene_mouth_y, -4, 0}, {408, scene_mouth_y, 0, 0}) << 150
        << QList<int>{0, 0, 0} << QList<int>{1, 0, 1};
    // Into its own mouth: the goal is blue's, the own goal red's, and no shot.
    QTest::newRow("red's own goal")
        << Scene({250, scene_mouth_y, -4, 0}, blue_aside, {150, scene_mouth_y, 0, 0}) << 75
        << QList<int>{0, 1, 0} << QList<int>{1, 0, 0};
    QTest::newRow("blue's own goal")
        << Scene(red_aside, {358, scene_mouth_y, 4, 0}, {458, scene_mouth_y, 0, 0}) << 75
        << QList<int>{1, 0, 0} << QList<int>{0, 1, 0};
    // Nobody touched it: a goal for red, nobody's shot and nobody's own goal.
    QTest::newRow("untouched ball") << Scene(red_aside, blue_aside, {300, scene_mouth_y, 5, 0})
                                    << 100 << QList<int>{1, 0, 0} << QList<int>{0, 0, 0};
    // Struck along the top wall, above the mouth: a touch, but no shot.
    QTest::newRow("wide") << Scene({100, 20, 4, 0}, {500, 300, 0, 0}, {200, 20, 0, 0}) << 150
                          << QList<int>{0, 0, 0} << QList<int>{0, 0, 0};
}

void TestMatch::stats()
{
    QFETCH(Game, game);
    QFETCH(int, frames);
    QFETCH(QList<int>, red);
    QFETCH(QList<int>, blue);

    Match match(game, {std::nullopt, std::nullopt}, 1);
    for (int i = 0; i != frames; ++i) {
        match.Frame();
    }
    const MatchStats& stats = match.GetStats();
    QCOMPARE(stats.FramesPlayed(), frames);
    const QList<int> expected[] = {red, blue};
    for (std::size_t side = 0; side != MatchStats::sides; ++side) {
        const PlayerStats& player = stats.Player(side);
        QCOMPARE((QList<int>{player.goals, player.own_goals, player.shots}), expected[side]);
    }
    // The goals are the counters.
    const auto [red_goals, blue_goals] = match.GetGame().GetScore();
    QCOMPARE(stats.Player(0).goals, red_goals);
    QCOMPARE(stats.Player(1).goals, blue_goals);
}

// The ball changes hands: red's from red's touch until blue's, blue's after.
void TestMatch::possession()
{
    // Red at 2 pixels a frame touches the ball at the very end of frame 34, and the ball, at
    // red's 2 pixels a frame, touches blue 168 pixels on, at the end of frame 118.
    Match match(
        Scene({200, scene_mouth_y, 2, 0}, {500, scene_mouth_y, 0, 0}, {300, scene_mouth_y, 0, 0}),
        {std::nullopt, std::nullopt}, 1);
    const MatchStats& stats = match.GetStats();
    const auto play_to = [&match](std::int64_t frame) {
        while (match.GetStats().FramesPlayed() != frame) {
            match.Frame();
        }
    };
    play_to(33);
    QCOMPARE(stats.Player(0).possession_frames, 0);
    QCOMPARE(stats.PossessionPercent(0), 0);
    QCOMPARE(stats.PossessionPercent(1), 0);

    play_to(60);
    QCOMPARE(stats.Player(0).possession_frames, 60 - 33);
    QCOMPARE(stats.PossessionPercent(0), 100);
    QCOMPARE(stats.PossessionPercent(1), 0);

    play_to(117);
    QCOMPARE(stats.Player(0).possession_frames, 117 - 33);
    QCOMPARE(stats.Player(1).possession_frames, 0);

    play_to(150);
    QCOMPARE(stats.Player(0).possession_frames, 117 - 33);
    QCOMPARE(stats.Player(1).possession_frames, 150 - 117);
    // 84 against 33 frames.
    QCOMPARE(stats.PossessionPercent(0), 72);
    QCOMPARE(stats.PossessionPercent(1), 28);
}

// A match that is over keeps its last frame: nothing moves, nothing is counted, nothing acts.
void TestMatch::overMatchStandsStill()
{
    Match match(Scene(red_aside, blue_aside, {500, scene_mouth_y, 5, 0}),
                {std::nullopt, std::nullopt}, 1, KeyRepeat(), MatchRule{MatchRule::Kind::goals, 1});
    int frames = 0;
    while (!match.IsOver() && frames != 100) {
        match.Frame();
        ++frames;
    }
    QVERIFY(match.IsOver());
    QCOMPARE(match.GetVerdict().outcome, Outcome::red);
    QVERIFY(!match.GetGame().GetEvents().empty()); // the goal itself, for the window to show

    const std::uint64_t hash = match.Hash();
    const std::int64_t played = match.GetStats().FramesPlayed();
    match.Press({0, Action::accelerate}, Source::keyboard);
    for (int i = 0; i != 50; ++i) {
        match.Frame();
        QVERIFY(match.GetGame().GetEvents().empty());
        QVERIFY(match.GetActed().empty());
    }
    QCOMPARE(match.GetStats().FramesPlayed(), played);
    QCOMPARE(match.GetGame().GetPlayers()[0].m_dx, 0.0);
    QCOMPARE(match.GetGame().GetScore(), std::make_pair(1, 0));
    match.Release({0, Action::accelerate}, Source::keyboard);
    QCOMPARE(match.Hash(), hash);
}

// A minute's match level at its time plays on to the next goal.
void TestMatch::goldenGoal()
{
    // 308 pixels to the right wall at a tenth of a pixel a frame: the goal falls after the
    // minute's 3,000 frames.
    Match match(Scene(red_aside, blue_aside, {300, scene_mouth_y, 0.1, 0}),
                {std::nullopt, std::nullopt}, 1, KeyRepeat(),
                MatchRule{MatchRule::Kind::minutes, 1});
    QCOMPARE(FramesLeft(match.GetRule(), 0), std::int64_t{frames_per_minute});
    for (std::int64_t i = 0; i != frames_per_minute; ++i) {
        match.Frame();
    }
    QCOMPARE(FramesLeft(match.GetRule(), match.GetStats().FramesPlayed()), 0);
    QVERIFY(!match.IsOver());
    QVERIFY(match.GetVerdict().golden_goal);
    QCOMPARE(match.GetVerdict().outcome, Outcome::draw);
    while (!match.IsOver() &&
           match.GetStats().FramesPlayed() != std::int64_t{2} * frames_per_minute) {
        match.Frame();
    }
    QVERIFY(match.IsOver());
    QVERIFY(!match.GetVerdict().golden_goal);
    QCOMPARE(match.GetVerdict().outcome, Outcome::red);
    QCOMPARE(match.GetGame().GetScore(), std::make_pair(1, 0));
}

// Two matches alike but for what they counted, or for their rule, hash apart.
void TestMatch::hashFollowsStats()
{
    const Game game = Scene({100, scene_mouth_y, 4, 0}, blue_aside, {200, scene_mouth_y, 0, 0});
    Match endless(game, {std::nullopt, std::nullopt}, 1);
    Match first_to_3(game, {std::nullopt, std::nullopt}, 1, KeyRepeat(),
                     RuleOf(MatchLength::first_to_3));
    QVERIFY(endless.Hash() != first_to_3.Hash());

    Match copy = endless;
    QCOMPARE(copy.Hash(), endless.Hash());
    for (int i = 0; i != 40; ++i) {
        endless.Frame();
        copy.Frame();
    }
    QCOMPARE(copy.Hash(), endless.Hash());
    QVERIFY(endless.GetStats().Player(0).possession_frames > 0);
}

void TestMatch::actedReplaysTheMatch_data()
{
    QTest::addColumn<Pilots>("pilots");
    QTest::newRow("two people") << Pilots{std::nullopt, std::nullopt};
    QTest::newRow("a person against the computer") << Pilots{std::nullopt, Level::hard};
    QTest::newRow("two computers") << Pilots{Level::easy, Level::normal};
}

// People press and let go of controls from the keyboard and a pad at random, between frames;
// the computers play as they like. Pressing the acted controls on a copy of the starting game
// before each of its frames plays the same match, bit for bit.
void TestMatch::actedReplaysTheMatch()
{
    QFETCH(Pilots, pilots);

    const Game start = TwoBalls();
    Match match(start, pilots, 5);
    Game replay(start);
    std::mt19937 random(9);
    int acted = 0;
    for (int frame = 0; frame != 20 * frames_per_second; ++frame) {
        if (random() % 4 == 0) {
            const Control control{random() % 2, all_actions[random() % 2]};
            const Source source = random() % 2 == 0 ? Source::keyboard : Source::pad;
            if (random() % 2 == 0) {
                match.Press(control, source);
            } else {
                match.Release(control, source);
            }
        }
        match.Frame();
        for (const Control control : match.GetActed()) {
            replay.Press(control);
        }
        acted += static_cast<int>(match.GetActed().size());
        replay.Tick();
        if (!SameBits(State(replay), State(match.GetGame()))) {
            QFAIL(qPrintable(QStringLiteral("the replay went its own way in frame %1").arg(frame)));
        }
    }
    QVERIFY2(acted > 100, qPrintable(QString::number(acted)));
}

void TestMatch::controlsItDoesNotTake()
{
    Match match(TwoBalls(), {std::nullopt, Level::hard}, 1);
    const std::vector<double> before = State(match.GetGame());
    // No third player; the computer's player; the computer's own source.
    match.Press({2, Action::accelerate}, Source::keyboard);
    match.Press({static_cast<std::size_t>(-1), Action::turn}, Source::pad);
    match.Press({1, Action::turn}, Source::keyboard);
    match.Press({0, Action::turn}, Source::computer);
    QVERIFY(SameBits(State(match.GetGame()), before));
    match.Release({2, Action::accelerate}, Source::keyboard);

    // Nothing of theirs is held either: the person's player only ever moves when pressed.
    for (int frame = 0; frame != frames_per_second; ++frame) {
        match.Frame();
        for (const Control control : match.GetActed()) {
            QCOMPARE(control.player, std::size_t(1));
        }
    }
}

// A key and a pad button on one control act as one: the control acts once when the first goes
// down and repeats until the last lets go; losing the keyboard lets go of both.
void TestMatch::sourcesHoldTogether()
{
    const Control push{0, Action::accelerate};
    Match match(TwoBalls(), {std::nullopt, std::nullopt}, 1);
    const auto acted_in = [&match, push](int frames) {
        int count = 0;
        for (int frame = 0; frame != frames; ++frame) {
            match.Frame();
            count += static_cast<int>(
                std::count(match.GetActed().begin(), match.GetActed().end(), push));
        }
        return count;
    };

    match.Press(push, Source::keyboard);
    match.Press(push, Source::pad);
    QCOMPARE(acted_in(1), 1);
    match.Release(push, Source::keyboard);
    // Still held by the pad: after the delay it repeats.
    QVERIFY(acted_in(2 * frames_per_second) > 10);
    match.Press(push, Source::keyboard);
    match.ReleasePeople();
    acted_in(1);
    QCOMPARE(acted_in(2 * frames_per_second), 0);
}

QTEST_GUILESS_MAIN(TestMatch)
#include "tst_match.moc"
