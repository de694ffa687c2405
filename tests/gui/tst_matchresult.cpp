// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The result over the arena of a match that has ended, or that Escape stopped after a goal:
// how it looks, and what its keys and buttons do.

#include "arena.h"
#include "game.h"
#include "keybindings.h"
#include "matchresult.h"
#include "qthideandshowdialog.h"
#include "qtmaindialog.h"
#include "settings.h"
#include "sprite.h"
#include "stylesheet.h"
#include "testsupport/frames.h"
#include "testsupport/gamewindow.h"
#include "testsupport/shownmatch.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <vector>

using tamo::QtHideAndShowDialog;
using namespace tamo::qbbl;
using namespace testsupport;

namespace {

constexpr MatchRule first_to_one{MatchRule::Kind::goals, 1};

// The ball rolls straight into the right-hand goal, above the blue player: a goal for red
// within a second.
Game GoalAhead()
{
    const ArenaSettings settings = DefaultArena();
    std::vector<SpriteBall> balls{SpriteBall(420, 130, 32, 0, 255, 0)};
    balls.front().SetSpeed(6, 0);
    return Game(settings, CreatePlayers(settings), balls, CreateObstacles(settings));
}

// Plays frames until the window shows a result, at most a few seconds of them.
bool PlayToResult(QtMainDialog& window)
{
    for (int i = 0; i != 200 && window.GetResult() == nullptr; ++i) {
        if (!PlayFrames(window, 1)) {
            return false;
        }
    }
    return window.GetResult() != nullptr;
}

// How many pixels of the image are near the colour.
int PixelsNear(const QImage& image, const QColor& colour)
{
    constexpr int tolerance = 24;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < tolerance &&
                std::abs(pixel.green() - colour.green()) < tolerance &&
                std::abs(pixel.blue() - colour.blue()) < tolerance) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace

class TestMatchResult : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void endedMatchShowsItsResult();
    void resultByKeyboard_data();
    void resultByKeyboard();
    void resultByMouse_data();
    void resultByMouse();
    void escapeAfterAGoalShowsTheResultFirst();
    void playAgainAfterPausePlays();
};

void TestMatchResult::initTestCase()
{
    qApp->setStyleSheet(QString::fromLatin1(style_sheet));
}

// Play stops at the deciding goal, and the result shows over the arena, the winner in red.
void TestMatchResult::endedMatchShowsItsResult()
{
    ShownMatch shown(GoalAhead(), KeyBindings(), first_to_one);
    QtMainDialog& window = *shown.m_window;
    QVERIFY(EndCountdown(window));
    QVERIFY(PlayToResult(window));
    QCOMPARE(window.GetResult()->Title(), QStringLiteral("Ann wins"));
    QCOMPARE(window.GetResult()->Score(), QStringLiteral("1 - 0"));
    QVERIFY(window.GetMatch().IsOver());
    QCOMPARE(FindFrameTimer(window), nullptr);
    QVERIFY(window.isVisible());

    const QImage frame = Frame(window);
    // The box over the middle, as the pause note's.
    QVERIFY(ShowsPauseNote(frame));
    // The deciding goal's cue is gone: no flash over the mouth, no banner above the box.
    QCOMPARE(PixelsNear(frame.copy(0, 48, 640, 40), TextColoursOf(window.GetGame())[0]), 0);
    QCOMPARE(PixelsNear(frame.copy(616, 100, 24, 232), TextColoursOf(window.GetGame())[0]), 0);
    // The winner's name in red's text colour, and in no other place of the arena.
    const QColor red_text = TextColoursOf(window.GetGame())[0];
    QVERIFY2(PixelsNear(frame, red_text) > 20,
             qPrintable(QString::number(PixelsNear(frame, red_text))));
    const QColor blue_text = TextColoursOf(window.GetGame())[1];
    // Bob's name in the table, in blue's.
    QVERIFY(PixelsNear(frame, blue_text) > 5);

    // The players' keys do nothing under the result.
    const QImage before = Frame(window);
    QTest::keyClick(&window, Qt::Key_W);
    QTest::keyClick(&window, Qt::Key_Pause);
    QCOMPARE(FindFrameTimer(window), nullptr);
    QVERIFY(window.GetResult() != nullptr);
    QCOMPARE(Frame(window), before);
}

void TestMatchResult::resultByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("plays_again");
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
}

void TestMatchResult::resultByKeyboard()
{
    QFETCH(int, key);
    QFETCH(bool, plays_again);

    ShownMatch shown(GoalAhead(), KeyBindings(), first_to_one);
    QtMainDialog& window = *shown.m_window;
    QSignalSpy closing(&window, &QtHideAndShowDialog::close_me);
    QVERIFY(EndCountdown(window));
    QVERIFY(PlayToResult(window));

    QVERIFY(window.isVisible());
    QTest::keyClick(&window, Qt::Key(key));
    if (!plays_again) {
        QCOMPARE(closing.count(), 1);
        QVERIFY(shown.m_host.isVisible());
        return;
    }
    QCOMPARE(closing.count(), 0);
    QVERIFY(window.isVisible());
    QCOMPARE(window.GetResult(), nullptr);
    // The same match from its start: no goal, the ball where it began, a countdown first.
    QCOMPARE(window.GetGame().GetScore(), std::make_pair(0, 0));
    QCOMPARE(window.GetGame().GetBalls().front().m_x, 420.0);
    QCOMPARE(window.GetMatch().GetStats().FramesPlayed(), 0);
    QCOMPARE(FindFrameTimer(window), nullptr);
    QVERIFY(!ShowsPauseNote(Frame(window)));
    // And it ends again, with a result of its own.
    QVERIFY(EndCountdown(window));
    QVERIFY(PlayToResult(window));
    QCOMPARE(window.GetResult()->Score(), QStringLiteral("1 - 0"));
}

void TestMatchResult::resultByMouse_data()
{
    QTest::addColumn<int>("button"); // its place in the row
    QTest::addColumn<bool>("plays_again");
    QTest::newRow("Play again") << 0 << true;
    QTest::newRow("Menu") << 1 << false;
}

void TestMatchResult::resultByMouse()
{
    QFETCH(int, button);
    QFETCH(bool, plays_again);

    ShownMatch shown(GoalAhead(), KeyBindings(), first_to_one);
    QtMainDialog& window = *shown.m_window;
    QSignalSpy closing(&window, &QtHideAndShowDialog::close_me);
    QVERIFY(EndCountdown(window));
    QVERIFY(PlayToResult(window));
    QCOMPARE(window.GetResult()->Buttons().at(std::size_t(button)).text,
             plays_again ? QStringLiteral("Play again") : QStringLiteral("Menu"));
    // Where the last frame put them.
    (void)Frame(window);
    // A click beside the buttons does nothing.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(window.GetResult() != nullptr);
    QCOMPARE(closing.count(), 0);
    QTest::mouseClick(
        &window, Qt::LeftButton, {},
        window.GetResultButton(window.GetResult()->Buttons().at(std::size_t(button)).choice)
            .center());
    QCOMPARE(closing.count(), plays_again ? 0 : 1);
    QCOMPARE(window.GetResult() == nullptr, plays_again);
}

// An endless match stopped by Escape after a goal: the result first, then the menu.
void TestMatchResult::escapeAfterAGoalShowsTheResultFirst()
{
    ShownMatch shown(GoalAhead());
    QtMainDialog& window = *shown.m_window;
    QSignalSpy closing(&window, &QtHideAndShowDialog::close_me);
    QVERIFY(EndCountdown(window));
    for (int i = 0; i != 200 && window.GetGame().GetScore().first == 0; ++i) {
        QVERIFY(PlayFrames(window, 1));
    }
    QCOMPARE(window.GetGame().GetScore(), std::make_pair(1, 0));
    QCOMPARE(window.GetResult(), nullptr);

    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(closing.count(), 0);
    QVERIFY(window.GetResult() != nullptr);
    QVERIFY(!window.GetMatch().IsOver());
    QCOMPARE(window.GetResult()->Title(), QStringLiteral("Ann wins"));
    // Nothing runs under it.
    QCOMPARE(FindFrameTimer(window), nullptr);
    QVERIFY(ShowsPauseNote(Frame(window)));

    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(closing.count(), 1);
    QVERIFY(shown.m_host.isVisible());
}

// Pause, then Escape to the result and "Play again": the new match plays after its countdown,
// as any new match does; the last one's Pause is over.
void TestMatchResult::playAgainAfterPausePlays()
{
    ShownMatch shown(GoalAhead());
    QtMainDialog& window = *shown.m_window;
    QVERIFY(EndCountdown(window));
    for (int i = 0; i != 200 && window.GetGame().GetScore().first == 0; ++i) {
        QVERIFY(PlayFrames(window, 1));
    }
    QCOMPARE(window.GetGame().GetScore(), std::make_pair(1, 0));
    QTest::keyClick(&window, Qt::Key_P);
    QCOMPARE(FindFrameTimer(window), nullptr);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.GetResult() != nullptr);

    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(window.GetResult(), nullptr);
    QVERIFY(EndCountdown(window));
    QVERIFY(PlayFrames(window, 5));
    QCOMPARE(window.GetMatch().GetStats().FramesPlayed(), 5);
    QVERIFY(!ShowsPauseNote(Frame(window)));
}

QTEST_MAIN(TestMatchResult)
#include "tst_matchresult.moc"
