// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a match window's match ends and what its result says, without a window: the texts of
// the result, when a request to close shows it first, and what keys and pad buttons press;
// and what the window shows of each goal (GoalCue).

#include "arena.h"
#include "game.h"
#include "goalcue.h"
#include "match.h"
#include "matchending.h"
#include "matchresult.h"
#include "pads.h"
#include "settings.h"
#include "sprite.h"
#include "testsupport/scene.h"

#include <QTest>
#include <algorithm>
#include <optional>
#include <vector>

using namespace tamo::qbbl;

// Plays short scripted matches frame by frame and checks what MatchResult, MatchEnding and GoalCue
// make of them. The scenes fix where the players and the ball start and nobody presses a control,
// so the number of frames decides whether a goal has fallen. Played() or a loop in the test runs
// the match, which is then handed to the class under test. MatchEnding and GoalCue keep state
// between calls and are told of a match after its frame, not before. The metatype declarations let
// these types stand in the columns of the data tables.
Q_DECLARE_METATYPE(Game)
Q_DECLARE_METATYPE(MatchRule)
Q_DECLARE_METATYPE(std::optional<ResultChoice>)
Q_DECLARE_METATYPE(MatchEnding::Step)
Q_DECLARE_METATYPE(PadButton)
Q_DECLARE_METATYPE(GoalCue::Mouth)

namespace {

// The numbers are x, y and the speed along x, where a positive speed runs to the right, towards
// blue's mouth. A player at rest at y 20 keeps out of the way of a ball that rolls at the height
// of the mouths.
constexpr Moving red_aside{100, 20, 0};
constexpr Moving blue_aside{500, 20, 0};

// Red runs into the ball, which rolls on into blue's mouth: red's goal and shot.
Game RedScores()
{
    // The tests count on this goal falling after frame 10 and by frame 150, with no second one by
    // then. Other positions or speeds mean checking those counts again.
    return Scene({100, scene_mouth_y, 4}, blue_aside, {200, scene_mouth_y, 0});
}

// Red knocks the ball back into its own mouth: blue's goal, red's own goal.
Game RedsOwnGoal()
{
    return Scene({250, scene_mouth_y, -4}, blue_aside, {150, scene_mouth_y, 0});
}

// Nobody near the ball, which stays in the middle.
Game Quiet()
{
    return Scene(red_aside, blue_aside, {300, scene_mouth_y, 0});
}

// A default rule sets no limit, so a match goes on after a goal. Tests in which the match has to
// end by itself take first_to_one.
constexpr MatchRule endless{};
constexpr MatchRule first_to_one{MatchRule::Kind::goals, 1};

// Runs the game for exactly that many frames and hands back the match as it then stands, over or
// not. At 50 frames to the second, 150 frames are 3 seconds of play.
Match Played(const Game& game, int frames, MatchRule rule = endless)
{
    Match match(game, {std::nullopt, std::nullopt}, 1, KeyRepeat(), rule);
    for (int i = 0; i != frames; ++i) {
        match.Frame();
    }
    return match;
}

} // namespace

// QTest runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once for each row. Rename such a pair together, or
// the test loses its rows.
class TestMatchEnding : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void clock_data();
    void clock();
    void closeAsked_data();
    void closeAsked();
    void showsOnceWhenTheMatchEnds();
    void keys_data();
    void keys();
    void pads_data();
    void pads();
    void nothingPressedWhilePlaying();
    void addedLinesAndButtons();
    void restartHidesTheResult();
    void goalCue_data();
    void goalCue();
    void goalCueStartsAnewAndResets();
};

// The winner is an index, 0 for red and 1 for blue, and empty for a draw. A player's row holds the
// name, goals, own goals, shots on goal and possession, in the order of the headings checked in
// texts().
void TestMatchEnding::texts_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<std::optional<std::size_t>>("winner");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("time_played");
    QTest::addColumn<QStringList>("red_row");
    QTest::addColumn<QStringList>("blue_row");

    const QStringList names{"Ann", "Bob"};
    QTest::newRow("red scores") << RedScores() << 150 << names << std::optional<std::size_t>(0)
                                << "Ann wins"
                                << "1 - 0"
                                << "Time played 0:03" << QStringList{"Ann", "1", "0", "1", "100 %"}
                                << QStringList{"Bob", "0", "0", "0", "0 %"};
    // 75 frames are one and a half seconds, and the clock drops the half. The goal is Bob's, while
    // Ann gets the own goal, no shot, and all the possession, as nobody else touched the ball.
    QTest::newRow("red's own goal")
        << RedsOwnGoal() << 75 << names << std::optional<std::size_t>(1) << "Bob wins"
        << "0 - 1"
        << "Time played 0:01" << QStringList{"Ann", "0", "1", "0", "100 %"}
        << QStringList{"Bob", "1", "0", "0", "0 %"};
    // 3100 frames are 62 seconds, hence 1:02. When nobody has touched the ball there is nothing to
    // share out, and both possessions are 0 %.
    QTest::newRow("no goal") << Quiet() << 3100 << names << std::optional<std::size_t>() << "Draw"
                             << "0 - 0"
                             << "Time played 1:02" << QStringList{"Ann", "0", "0", "0", "0 %"}
                             << QStringList{"Bob", "0", "0", "0", "0 %"};
    // The colours' names stand in for missing or blank names.
    QTest::newRow("no names") << RedScores() << 150 << QStringList{}
                              << std::optional<std::size_t>(0) << "Red wins"
                              << "1 - 0"
                              << "Time played 0:03" << QStringList{"Red", "1", "0", "1", "100 %"}
                              << QStringList{"Blue", "0", "0", "0", "0 %"};
    // A name of nothing but spaces counts as blank. Each player falls back separately: Ann stays
    // Ann while the other becomes Blue.
    QTest::newRow("blank name") << RedsOwnGoal() << 75 << QStringList{"Ann", "  "}
                                << std::optional<std::size_t>(1) << "Blue wins"
                                << "0 - 1"
                                << "Time played 0:01" << QStringList{"Ann", "0", "1", "0", "100 %"}
                                << QStringList{"Blue", "1", "0", "0", "0 %"};
}

void TestMatchEnding::texts()
{
    QFETCH(Game, game);
    QFETCH(int, frames);
    QFETCH(QStringList, names);

    // An empty list makes an empty vector, so MatchResult cannot count on finding an entry for
    // each player.
    const MatchResult result(Played(game, frames),
                             std::vector<QString>(names.begin(), names.end()));
    // QTEST compares with the column of that name in the current row, which is why these columns
    // are not fetched above.
    QTEST(result.Winner(), "winner");
    QTEST(result.Title(), "title");
    QTEST(result.Score(), "score");
    QTEST(result.TimePlayed(), "time_played");
    QCOMPARE(result.StatsHeadings(),
             (QStringList{"", "Goals", "Own goals", "Shots on goal", "Possession"}));
    QCOMPARE(result.StatsRows().size(), std::size_t(2));
    QTEST(result.StatsRows()[0], "red_row");
    QTEST(result.StatsRows()[1], "blue_row");
    QVERIFY(result.Lines().isEmpty());

    std::vector<QString> buttons;
    for (const ResultButton& button : result.Buttons()) {
        buttons.push_back(button.text);
    }
    // The order is more than looks: when two buttons share a key, the earlier one answers.
    QCOMPARE(buttons, (std::vector<QString>{"Play again", "Menu"}));
}

// The clock rounds down at 50 frames to the second: 49 frames are still 0:00, and 15450 are 309
// seconds, or 5:09. Seconds always take two digits, minutes as many as they need.
void TestMatchEnding::clock_data()
{
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "0:00";
    QTest::newRow("just under a second") << qint64(49) << "0:00";
    QTest::newRow("a second") << qint64(50) << "0:01";
    QTest::newRow("a minute") << qint64(3000) << "1:00";
    QTest::newRow("five minutes and nine seconds") << qint64(15450) << "5:09";
    QTest::newRow("over ten minutes") << qint64(31000) << "10:20";
    QTest::newRow("negative") << qint64(-5) << "0:00";
}

void TestMatchEnding::clock()
{
    QFETCH(qint64, frames);
    QTEST(MatchResult::Clock(frames), "text");
}

// Whether a goal has fallen decides the step, not who scored it or how. Without one the window may
// close at once.
void TestMatchEnding::closeAsked_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<int>("frames");
    QTest::addColumn<MatchEnding::Step>("step");

    QTest::newRow("no goal yet: closes") << Quiet() << 200 << MatchEnding::Step::close;
    QTest::newRow("before the goal: closes") << RedScores() << 10 << MatchEnding::Step::close;
    QTest::newRow("after red's goal: the result")
        << RedScores() << 150 << MatchEnding::Step::show_result;
    QTest::newRow("after an own goal: the result")
        << RedsOwnGoal() << 75 << MatchEnding::Step::show_result;
}

void TestMatchEnding::closeAsked()
{
    QFETCH(Game, game);
    QFETCH(int, frames);
    QFETCH(MatchEnding::Step, step);

    const Match match = Played(game, frames);
    MatchEnding ending({"Ann", "Bob"});
    QCOMPARE(ending.CloseAsked(match), step);
    // Showing and having a result go together here: after a plain close nothing shows and Result()
    // is null.
    const bool showing = step == MatchEnding::Step::show_result;
    QCOMPARE(ending.IsShowingResult(), showing);
    QCOMPARE(ending.Result() != nullptr, showing);
    if (showing) {
        // Asked again, the result's own buttons answer: nothing more happens here.
        QCOMPARE(ending.CloseAsked(match), MatchEnding::Step::none);
        QVERIFY(ending.IsShowingResult());
    }
}

// The frame in which a first-to match is decided shows the result, and only that one.
void TestMatchEnding::showsOnceWhenTheMatchEnds()
{
    Match match(RedScores(), {std::nullopt, std::nullopt}, 1, KeyRepeat(), first_to_one);
    MatchEnding ending({"Ann", "Bob"});
    int shown = 0;
    int frames = 0;
    // The loop runs on past the deciding goal, so that a result reported a second time would raise
    // the count to 2.
    for (; frames != 300; ++frames) {
        match.Frame();
        if (ending.AfterFrame(match) == MatchEnding::Step::show_result) {
            ++shown;
            QVERIFY(match.IsOver());
            QCOMPARE(match.GetGame().GetScore(), std::make_pair(1, 0));
        } else {
            // Before the end neither is true. After it both are, though AfterFrame no longer
            // reports the step.
            QCOMPARE(ending.IsShowingResult(), match.IsOver());
        }
    }
    QCOMPARE(shown, 1);
    QVERIFY(ending.Result() != nullptr);
    QCOMPARE(ending.Result()->Title(), QStringLiteral("Ann wins"));

    // An endless match never shows it by itself.
    Match endless_match(RedScores(), {std::nullopt, std::nullopt}, 1);
    MatchEnding endless_ending({"Ann", "Bob"});
    for (int i = 0; i != 300; ++i) {
        endless_match.Frame();
        QCOMPARE(endless_ending.AfterFrame(endless_match), MatchEnding::Step::none);
    }
    // Goals fell all the same.
    QVERIFY(endless_match.GetGame().GetScore().first > 0);
}

// A key that no button lists gives an empty choice, so a player still pressing W when the goal
// falls does not leave the result by accident.
void TestMatchEnding::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<std::optional<ResultChoice>>("choice");
    QTest::newRow("Return") << int(Qt::Key_Return) << std::optional(ResultChoice::play_again);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << std::optional(ResultChoice::play_again);
    QTest::newRow("Space") << int(Qt::Key_Space) << std::optional(ResultChoice::play_again);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << std::optional(ResultChoice::menu);
    QTest::newRow("a player's key") << int(Qt::Key_W) << std::optional<ResultChoice>();
    QTest::newRow("Pause") << int(Qt::Key_Pause) << std::optional<ResultChoice>();
}

void TestMatchEnding::keys()
{
    QFETCH(int, key);
    MatchEnding ending({"Ann", "Bob"});
    // Puts up the result directly, with no request to close and no ended match, because keys are
    // answered only while a result shows.
    ending.ShowResult(Played(RedScores(), 150));
    QTEST(ending.KeyPressed(key), "choice");
}

// Two pad buttons lead to the menu. Start chooses nothing here, though during play it asks for a
// pause.
void TestMatchEnding::pads_data()
{
    QTest::addColumn<PadButton>("button");
    QTest::addColumn<std::optional<ResultChoice>>("choice");
    QTest::newRow("A") << PadButton::south << std::optional(ResultChoice::play_again);
    QTest::newRow("B") << PadButton::east << std::optional(ResultChoice::menu);
    QTest::newRow("Back") << PadButton::back << std::optional(ResultChoice::menu);
    QTest::newRow("X") << PadButton::west << std::optional<ResultChoice>();
    QTest::newRow("Start") << PadButton::start << std::optional<ResultChoice>();
    QTest::newRow("right shoulder") << PadButton::right_shoulder << std::optional<ResultChoice>();
}

void TestMatchEnding::pads()
{
    QFETCH(PadButton, button);
    MatchEnding ending({"Ann", "Bob"});
    ending.ShowResult(Played(RedScores(), 150));
    QTEST(ending.PadPressed(button), "choice");
}

// In play the keys and pads belong to the match.
void TestMatchEnding::nothingPressedWhilePlaying()
{
    // This ending was never given a match, so it shows no result. It can be const because asking
    // about a key or a button only returns a choice and changes nothing.
    const MatchEnding ending({"Ann", "Bob"});
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Space), int(Qt::Key_Escape)}) {
        QCOMPARE(ending.KeyPressed(key), std::nullopt);
    }
    for (const PadButton button : {PadButton::south, PadButton::east, PadButton::back}) {
        QCOMPARE(ending.PadPressed(button), std::nullopt);
    }
}

// Another part of the program adds its own line and button to the result shown.
void TestMatchEnding::addedLinesAndButtons()
{
    MatchEnding ending({"Ann", "Bob"});
    ending.ShowResult(Played(RedScores(), 150));
    // This points at the ending's own result, not at a copy, so what is added below also changes
    // what KeyPressed and PadPressed answer.
    MatchResult* const result = ending.Result();
    QVERIFY(result != nullptr);
    result->AddLine(QStringLiteral("A line"));
    // A second button on Return and on S: Return stays "Play again"'s, S is the new one's.
    result->AddButton({ResultChoice::menu,
                       QStringLiteral("Other"),
                       {Qt::Key_Return, Qt::Key_S},
                       {PadButton::south, PadButton::north}});
    QCOMPARE(result->Lines(), QStringList{QStringLiteral("A line")});
    QCOMPARE(result->Buttons().size(), std::size_t(3));
    QCOMPARE(result->Buttons().back().text, QStringLiteral("Other"));
    // The buttons are searched in order and the first that lists the key wins. Only the new button
    // lists S and north, so those reach it.
    QCOMPARE(ending.KeyPressed(Qt::Key_Return), ResultChoice::play_again);
    QCOMPARE(ending.KeyPressed(Qt::Key_S), ResultChoice::menu);
    QCOMPARE(ending.PadPressed(PadButton::south), ResultChoice::play_again);
    QCOMPARE(ending.PadPressed(PadButton::north), ResultChoice::menu);
}

void TestMatchEnding::restartHidesTheResult()
{
    MatchEnding ending({"Ann", "Bob"});
    Match match(RedScores(), {std::nullopt, std::nullopt}, 1, KeyRepeat(), first_to_one);
    // AfterFrame has to be asked before IsOver. The other way round, the loop would stop at the
    // deciding frame before the ending had seen it, and no result would show.
    while (ending.AfterFrame(match) == MatchEnding::Step::none && !match.IsOver()) {
        match.Frame();
    }
    QVERIFY(ending.IsShowingResult());
    ending.Restart();
    QVERIFY(!ending.IsShowingResult());
    QCOMPARE(ending.KeyPressed(Qt::Key_Return), std::nullopt);
    // A new match that ends shows its own result.
    Match again(RedsOwnGoal(), {std::nullopt, std::nullopt}, 1, KeyRepeat(), first_to_one);
    while (!again.IsOver()) {
        again.Frame();
    }
    // The ending first sees this match when it is already over, and that is enough: it need not
    // have followed the frames before.
    QCOMPARE(ending.AfterFrame(again), MatchEnding::Step::show_result);
    QCOMPARE(ending.Result()->Title(), QStringLiteral("Bob wins"));
}

// The side is the player the goal counts for, and the mouth is where the ball went in. For an own
// goal the banner names the other player: "Own goal by Ann" goes with side 1.
void TestMatchEnding::goalCue_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<std::size_t>("side");
    QTest::addColumn<GoalCue::Mouth>("mouth");

    const QStringList names{"Ann", "Bob"};
    QTest::newRow("red scores") << RedScores() << names << "Goal! Ann" << std::size_t(0)
                                << GoalCue::Mouth::right;
    QTest::newRow("red's own goal")
        << RedsOwnGoal() << names << "Own goal by Ann" << std::size_t(1) << GoalCue::Mouth::left;
    // Red's own goal turned round: blue starts 100 to the left of the ball and runs right at 4,
    // into its own mouth.
    QTest::newRow("blue's own goal")
        << Scene(red_aside, {358, scene_mouth_y, 4}, {458, scene_mouth_y, 0}) << names
        << "Own goal by Bob" << std::size_t(0) << GoalCue::Mouth::right;
    // Nobody touched it: the side it counts for.
    QTest::newRow("untouched ball")
        << Scene(red_aside, blue_aside, {300, scene_mouth_y, -5}) << names << "Goal! Bob"
        << std::size_t(1) << GoalCue::Mouth::left;
    QTest::newRow("no names") << RedScores() << QStringList{} << "Goal! Red" << std::size_t(0)
                              << GoalCue::Mouth::right;
}

// From the frame of the goal on, for GoalCue::frames frames: the banner, the flash over the
// mouth (lit, then dark, then lit again) and the counter shrinking back to its size.
void TestMatchEnding::goalCue()
{
    QFETCH(Game, game);
    QFETCH(QStringList, names);
    QFETCH(std::size_t, side);

    Match match(game, {std::nullopt, std::nullopt}, 1);
    GoalCue cue(std::vector<QString>(names.begin(), names.end()));
    int frames = 0;
    // The limit of 200 frames makes a scene without a goal fail at the check below instead of
    // looping for ever.
    while (!cue.IsShowing() && frames != 200) {
        QVERIFY(!cue.GetBanner().has_value());
        QCOMPARE(cue.Growth(0), 1.0);
        QCOMPARE(cue.Growth(1), 1.0);
        match.Frame();
        cue.AfterFrame(match);
        ++frames;
    }
    QVERIFY(cue.IsShowing());
    QVERIFY(cue.GetBanner().has_value());
    QTEST(cue.GetBanner()->text, "banner");
    QCOMPARE(cue.GetBanner()->side, side);
    QCOMPARE(cue.FlashSide(), side);
    QTEST(cue.FlashMouth(), "mouth");
    QVERIFY(cue.IsFlashLit());
    QCOMPARE(cue.Growth(side), GoalCue::largest_growth);
    QCOMPARE(cue.Growth(1 - side), 1.0);

    // A still arena from now on, so that no other goal comes in between.
    Match still(Quiet(), {std::nullopt, std::nullopt}, 1);
    std::vector<bool> lit;
    double growth = cue.Growth(side);
    // Counting starts at 1 because the frame of the goal was the first of GoalCue::frames. The
    // still match stands at 0 - 0, less than the cue last saw, and this drop must not start a new
    // cue: the growth has to fall in every frame.
    for (int frame = 1; frame != GoalCue::frames; ++frame) {
        still.Frame();
        cue.AfterFrame(still);
        QVERIFY(cue.GetBanner().has_value());
        QVERIFY(cue.Growth(side) < growth);
        QVERIFY(cue.Growth(side) >= 1.0);
        growth = cue.Growth(side);
        lit.push_back(cue.IsFlashLit());
    }
    QVERIFY(std::find(lit.begin(), lit.end(), false) != lit.end());
    QVERIFY(std::find(lit.rbegin(), lit.rend(), true) != lit.rend());
    still.Frame();
    cue.AfterFrame(still);
    QVERIFY(!cue.IsShowing());
    QVERIFY(!cue.GetBanner().has_value());
    QVERIFY(!cue.IsFlashLit());
    QCOMPARE(cue.Growth(side), 1.0);
}

// A second goal within the second shows from its start; after Reset a new match's first goal
// shows, though the counts start again from nought.
void TestMatchEnding::goalCueStartsAnewAndResets()
{
    GoalCue cue({"Ann", "Bob"});
    // Red scores again and again: the ball comes back off the left wall.
    Match match(Scene(red_aside, blue_aside, {300, scene_mouth_y, 20}),
                {std::nullopt, std::nullopt}, 1);
    int goals = 0;
    for (int frame = 0; frame != 200 && goals < 2; ++frame) {
        match.Frame();
        cue.AfterFrame(match);
        if (match.GetGame().GetScore().first > goals) {
            goals = match.GetGame().GetScore().first;
            // Full growth at the second goal too shows that the cue begins afresh and does not run
            // on from the first.
            QCOMPARE(cue.Growth(0), GoalCue::largest_growth);
            QVERIFY(cue.IsFlashLit());
        }
    }
    QCOMPARE(goals, 2);

    cue.Reset();
    QVERIFY(!cue.IsShowing());
    Match again(Scene(red_aside, blue_aside, {300, scene_mouth_y, 20}),
                {std::nullopt, std::nullopt}, 1);
    // The same scene has scored twice above, so this loop comes to an end. The cue had last seen
    // two goals, and this match starts with none.
    while (again.GetGame().GetScore().first == 0) {
        again.Frame();
        cue.AfterFrame(again);
    }
    QVERIFY(cue.IsShowing());
    QCOMPARE(cue.GetBanner()->text, QStringLiteral("Goal! Ann"));

    // A jump (in a replay) to a frame after goals: none of them is new.
    cue.Skip(match);
    // This match has two goals where the cue last saw one, which AfterFrame alone would take for a
    // new goal. Skip takes over the counts and also ends the cue that was showing.
    QVERIFY(!cue.IsShowing());
    cue.AfterFrame(match);
    QVERIFY(!cue.IsShowing());
    QVERIFY(!cue.GetBanner().has_value());
}

// This main creates no GUI application, so the tests need no display. The moc file has to be
// included because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestMatchEnding)
#include "tst_matchending.moc"
