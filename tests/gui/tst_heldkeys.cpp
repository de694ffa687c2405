// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window with two players at one keyboard: held keys repeat each on its own, whatever
// the desktop repeats; the match waits while the window is not the active one, and while a
// player has paused it.

#include "arena.h"
#include "game.h"
#include "qtmaindialog.h"
#include "settings.h"
#include "sprite.h"
#include "stylesheet.h"
#include "testsupport/frames.h"
#include "testsupport/gamewindow.h"
#include "testsupport/onscreen.h"
#include "testsupport/shownmatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeySequence>
#include <QTest>
#include <QTimer>
#include <map>
#include <vector>

using namespace tamo::qbbl;
using namespace testsupport;

namespace {

constexpr int countdown_ms = 1000;

// How a desktop repeats the key pressed last, from 600 ms after its press on.
enum class SystemRepeat
{
    none,
    release_and_press, // X11: a release and a press at the same time, both marked as repeats
    unmarked_pair,     // the same where Qt did not find both events waiting, and marked neither
    press_only,        // Wayland (Qt's own repeat) and Windows
};

// One ball rolling right along the bottom, the players in their usual places, nothing in the
// middle of the arena.
Game MakeGame()
{
    const ArenaSettings settings = DefaultArena();
    std::vector<SpriteBall> balls{SpriteBall(100, 330, 32, 0, 255, 0)};
    balls.front().SetSpeed(3, 0);
    return Game(settings, CreatePlayers(settings), balls, CreateObstacles(settings));
}

int Key(const QString& name)
{
    return QKeySequence::fromString(name)[0].key();
}

// The turns a player made since its heading was BEFORE; the twenty headings wrap, so fewer
// than twenty.
int TurnsSince(const QtMainDialog& window, std::size_t player, int before)
{
    constexpr int headings = 20;
    return (window.GetGame().GetPlayers()[player].GetHeading() - before + headings) % headings;
}

bool AnyTimerRuns(const QObject& window)
{
    for (const QTimer* timer : window.findChildren<QTimer*>()) {
        if (timer->isActive()) {
            return true;
        }
    }
    return false;
}

// The middle of the arena, where nothing of this match is drawn but the pause note.
bool MiddleIsEmpty(const QImage& frame)
{
    QRect middle(0, 0, 200, 100);
    middle.moveCenter(frame.rect().center());
    const QImage image = frame.copy(middle).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 24) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

class TestHeldKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void heldKeys_data();
    void heldKeys();
    void inactiveWindowWaits();
    void pauseKey_data();
    void pauseKey();
};

void TestHeldKeys::initTestCase()
{
    qApp->setStyleSheet(QString::fromLatin1(style_sheet));
}

// Scripts of "FRAME:OP" words, each op after that frame: "+KEY" and "-KEY" press and release a
// key, "blink" takes the keyboard focus away and gives it back at once (a notification). Every
// script runs with each of the desktops' ways of repeating, which must change nothing. Held keys
// repeat 500 ms after the press, then 30 times a second: in a hold of 40 frames, 1 press and 10
// repeats.
void TestHeldKeys::heldKeys_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("red_turns");
    QTest::addColumn<int>("blue_turns");

    struct Case
    {
        const char* name;
        const char* script;
        int red_turns;
        int blue_turns;
    };
    const Case cases[] = {
        {"red holds", "0:+D 40:-D", 11, 0},
        {"both hold, blue two frames later", "0:+D 2:+Right 40:-D 42:-Right", 11, 11},
        {"blue holds, red taps", "0:+Right 5:+D 6:-D 15:+D 16:-D 25:+D 26:-D 40:-Right", 3, 11},
        {"red lets go early, blue holds on", "0:+D 2:+Right 20:-D 42:-Right", 1, 11},
        {"red taps twice in a frame", "0:+D 0:-D 0:+D 0:-D", 2, 0},
        // Red's 30 frames: 1 press, 4 repeats; blue's 28: 1 press, 2 repeats. Both keys stay
        // down, but only a new press counts.
        {"the focus blinks while both hold", "0:+D 2:+Right 30:blink 40:-D 42:-Right", 5, 3},
    };
    const std::pair<const char*, SystemRepeat> systems[] = {
        {"no system repeat", SystemRepeat::none},
        {"X11", SystemRepeat::release_and_press},
        {"X11, pairs Qt did not mark", SystemRepeat::unmarked_pair},
        {"Wayland, Windows", SystemRepeat::press_only},
    };
    for (const Case& c : cases) {
        for (const auto& [system_name, system] : systems) {
            QTest::addRow("%s, %s", c.name, system_name)
                << QString::fromLatin1(c.script) << int(system) << c.red_turns << c.blue_turns;
        }
    }
}

void TestHeldKeys::heldKeys()
{
    QFETCH(QString, script);
    QFETCH(int, system);
    QFETCH(int, red_turns);
    QFETCH(int, blue_turns);

    std::multimap<int, QString> ops;
    int last_frame = 0;
    for (const QString& word : script.split(QLatin1Char(' '))) {
        const auto parts = word.split(QLatin1Char(':'));
        ops.emplace(parts[0].toInt(), parts[1]);
        last_frame = std::max(last_frame, parts[0].toInt());
    }

    ShownMatch shown(MakeGame());
    QtMainDialog& window = *shown.m_window;
    QVERIFY(window.isVisible());
    const int red_before = window.GetGame().GetPlayers()[0].GetHeading();
    const int blue_before = window.GetGame().GetPlayers()[1].GetHeading();

    // The key the desktop repeats, and the frame it went down.
    int repeating = 0;
    int pressed_at = 0;
    // The desktop's clock: every event at a time of its own, but the two halves of a repeat.
    quint64 clock = 1000;
    for (int frame = 0; frame <= last_frame + 5; ++frame) {
        if (frame > 0) {
            QVERIFY(PlayFrames(window, 1));
        }
        const auto [first, last] = ops.equal_range(frame);
        for (auto it = first; it != last; ++it) {
            const QString& op = it->second;
            if (op == QLatin1String("blink")) {
                // The desktop goes on repeating the key still down, into the window with the
                // focus.
                QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
                QApplication::sendEvent(&window, &out);
                QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
                QApplication::sendEvent(&window, &in);
            } else if (op.startsWith(QLatin1Char('+'))) {
                repeating = Key(op.mid(1));
                pressed_at = frame;
                SendKeyPress(window, repeating, Qt::NoModifier, false, ++clock);
            } else {
                const int key = Key(op.mid(1));
                SendKeyRelease(window, key, Qt::NoModifier, false, ++clock);
                if (key == repeating) {
                    repeating = 0;
                }
            }
        }
        if (repeating != 0 && frame - pressed_at >= 30) {
            ++clock;
            switch (SystemRepeat(system)) {
            case SystemRepeat::none:
                break;
            case SystemRepeat::release_and_press:
                SendKeyRelease(window, repeating, Qt::NoModifier, true, clock);
                SendKeyPress(window, repeating, Qt::NoModifier, true, clock);
                break;
            case SystemRepeat::unmarked_pair:
                SendKeyRelease(window, repeating, Qt::NoModifier, false, clock);
                SendKeyPress(window, repeating, Qt::NoModifier, false, clock);
                break;
            case SystemRepeat::press_only:
                SendKeyPress(window, repeating, Qt::NoModifier, true, clock);
                break;
            }
        }
    }

    QCOMPARE(TurnsSince(window, 0, red_before), red_turns);
    QCOMPARE(TurnsSince(window, 1, blue_before), blue_turns);
}

// Another window takes the keyboard: the match stops where it is, under a note, with no timer
// left running, and forgets the keys held. Back in front, it counts down a second, then plays
// on.
void TestHeldKeys::inactiveWindowWaits()
{
    ShownMatch shown(MakeGame());
    QtMainDialog& window = *shown.m_window;
    QTRY_VERIFY(window.isActiveWindow());
    QVERIFY(EndCountdown(window));
    QVERIFY(PlayFrames(window, 2));
    QVERIFY(MiddleIsEmpty(Frame(window)));
    SendKeyPress(window, Qt::Key_D);
    const int heading = window.GetGame().GetPlayers()[0].GetHeading();

    QWidget other;
    other.setWindowTitle(QStringLiteral("another program"));
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!window.isActiveWindow());
    QVERIFY(!AnyTimerRuns(window));
    const QImage paused = Frame(window);
    QVERIFY(ShowsPauseNote(paused));
    // A while later, nothing has moved.
    QTest::qWait(300);
    QCOMPARE(Frame(window), paused);
    QVERIFY(!AnyTimerRuns(window));

    QElapsedTimer clock;
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    clock.start();
    // The note gives way to the countdown's ring, which goes once play goes on.
    QTRY_VERIFY(ShowsCountdownRing(Frame(window)));
    QVERIFY(AnyTimerRuns(window));
    QVERIFY2(FindFrameTimer(window) == nullptr, "played on without the countdown");
    const QRect ball = BoxOfHue(Frame(window), Hue::green);
    QTRY_VERIFY_WITH_TIMEOUT(BoxOfHue(Frame(window), Hue::green) != ball, 5000);
    // The countdown is a coarse timer, which may fire up to 5 % early.
    QVERIFY2(clock.elapsed() >= 950, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(MiddleIsEmpty(Frame(window)));

    // D went down before the window lost the keyboard and came up elsewhere: it no longer
    // turns the red player.
    QVERIFY(PlayFrames(window, 40));
    QCOMPARE(window.GetGame().GetPlayers()[0].GetHeading(), heading);
}

void TestHeldKeys::pauseKey_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Pause") << int(Qt::Key_Pause);
    // For keyboards without Pause; no player plays with P here.
    QTest::newRow("P") << int(Qt::Key_P);
}

// Pause stops the match until it is pressed again, whatever the window goes through
// meanwhile; keys pressed while it waits do nothing. The desktop's repeats of Pause itself
// toggle nothing. Once it is pressed again, a ring counts the second down.
void TestHeldKeys::pauseKey()
{
    QFETCH(int, key);
    ShownMatch shown(MakeGame());
    QtMainDialog& window = *shown.m_window;
    QTRY_VERIFY(window.isActiveWindow());
    QVERIFY(EndCountdown(window));
    const QImage running = Frame(window);
    QVERIFY(MiddleIsEmpty(running));
    const int heading = window.GetGame().GetPlayers()[0].GetHeading();

    SendKeyPress(window, key);
    for (int i = 0; i != 3; ++i) {
        SendKeyRelease(window, key, Qt::NoModifier, true);
        SendKeyPress(window, key, Qt::NoModifier, true);
    }
    SendKeyRelease(window, key);
    QVERIFY(!AnyTimerRuns(window));
    const QImage paused = Frame(window);
    QVERIFY(ShowsPauseNote(paused));
    SendKeyPress(window, Qt::Key_D);
    SendKeyRelease(window, Qt::Key_D);
    QCOMPARE(window.GetGame().GetPlayers()[0].GetHeading(), heading);

    // Away and back: still paused, and the note still says to press Pause.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!window.isActiveWindow());
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    QTest::qWait(countdown_ms + 200);
    QVERIFY(!AnyTimerRuns(window));
    QCOMPARE(Frame(window), paused);

    SendKeyPress(window, key);
    SendKeyRelease(window, key);
    QVERIFY(ShowsCountdownRing(Frame(window)));
    QVERIFY(FindFrameTimer(window) == nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(FindFrameTimer(window) != nullptr, 5000);
    QVERIFY(MiddleIsEmpty(Frame(window)));
    SendKeyPress(window, Qt::Key_D);
    QVERIFY(window.GetGame().GetPlayers()[0].GetHeading() != heading);
}

QTEST_MAIN(TestHeldKeys)
#include "tst_heldkeys.moc"
