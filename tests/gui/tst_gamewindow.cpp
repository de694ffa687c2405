// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window: its size and place, the countdown, the frames it paints, the keys it
// passes to the match, and F2, which ends the program.

#include "arena.h"
#include "game.h"
#include "keybindings.h"
#include "qthideandshowdialog.h"
#include "qtmaindialog.h"
#include "settings.h"
#include "sidecolours.h"
#include "sprite.h"
#include "stylesheet.h"
#include "testsupport/frames.h"
#include "testsupport/gamewindow.h"
#include "testsupport/shownmatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using tamo::QtHideAndShowDialog;
using namespace tamo::qbbl;
using namespace testsupport;

namespace {

constexpr QRgb background = 0xff010101;
// The counters and the names beside them stay within these top rows.
constexpr int counter_band = 48;

ArenaSettings ArenaOfSize(int width, int height)
{
    ArenaSettings settings = DefaultArena();
    settings.screen_width = width;
    settings.screen_height = height;
    return settings;
}

KeyBindings TwoPlayers(int accelerate_red = Qt::Key_W)
{
    return KeyBindings(
        Controls{{accelerate_red, Qt::Key_Up}, {Qt::Key_D, Qt::Key_Right}, {"Red", "Blue"}});
}

// 640 by 400 with the players in their usual places and one ball rolling to the right below
// them, clear of every other sprite, so that every tick shows.
Game MakeRollingGame()
{
    const ArenaSettings settings = DefaultArena();
    std::vector<SpriteBall> balls{SpriteBall(100, 250, 32, 0, 255, 0)};
    balls.front().SetSpeed(3, 0);
    return Game(settings, CreatePlayers(settings), balls, CreateObstacles(settings));
}

// F2 ends the process, so its cases run in a child copy of this binary.
constexpr char exit_scenario_variable[] = "QUABBLE_TST_GAMEWINDOW_EXIT_SCENARIO";

// Child side: F2 pressed in the running event loop ends it, and the code after the loop runs.
// Whether the press reached the red player shows in the frames the window would still play.
int RunExitScenario(const QByteArray& scenario)
{
    const int accelerate_red = scenario == "red-accelerate" ? int(Qt::Key_F2) : int(Qt::Key_W);
    QPointer<QtMainDialog> window =
        new QtMainDialog(MakeRollingGame(), nullptr, {}, TwoPlayers(accelerate_red));
    window->show();
    if (!QTest::qWaitForWindowExposed(window) || !EndCountdown(*window)) {
        std::printf("no window\n");
        return 2;
    }
    const int red_left_before = BoxOfHue(Frame(*window), Hue::red).left();
    QTimer::singleShot(0, window, [window] { QTest::keyClick(window, Qt::Key_F2); });
    const int status = QApplication::exec();
    std::printf("the loop ended with %d\n", status);
    if (window == nullptr || !window->isVisible()) {
        std::printf("the window closed\n");
        return status;
    }
    PlayFrames(*window, 10);
    const int left = BoxOfHue(Frame(*window), Hue::red).left();
    std::printf("red %s\n", left > red_left_before ? "moved" : "stayed");
    delete window;
    return status;
}

} // namespace

class TestGameWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixedSizeAndCentred_data();
    void fixedSizeAndCentred();
    void backgroundCoversEverything();
    void countersOverTheirHalves_data();
    void countersOverTheirHalves();
    void countersFollowTheScore();
    void goalCue();
    void countdownThenTicks();
    void keysDuringCountdown_data();
    void keysDuringCountdown();
    void exitKey_data();
    void exitKey();
};

void TestGameWindow::initTestCase()
{
    // As in the program, so that a gradient showing through would be seen.
    qApp->setStyleSheet(QString::fromLatin1(style_sheet));
}

void TestGameWindow::fixedSizeAndCentred_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("640x400") << 640 << 400;
    QTest::newRow("odd sizes") << 301 << 201;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("full screen arena") << screen.width() - 8 << screen.height() - 50;
}

void TestGameWindow::fixedSizeAndCentred()
{
    QFETCH(int, width);
    QFETCH(int, height);
    ShownMatch shown(MakeGame(ArenaOfSize(width, height)));
    QtMainDialog& window = *shown.m_window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.size(), QSize(width, height));
    QCOMPARE(window.minimumSize(), QSize(width, height));
    QCOMPARE(window.maximumSize(), QSize(width, height));
    const QRect available = window.screen()->availableGeometry();
    QCOMPARE(window.pos(), QPoint(available.x() + (available.width() - width) / 2,
                                  available.y() + (available.height() - height) / 2));

    window.resize(width + 50, height + 30);
    QCOMPARE(window.size(), QSize(width, height));
}

void TestGameWindow::backgroundCoversEverything()
{
    const Game game = MakeGame(DefaultArena());
    ShownMatch shown(game);
    const QImage frame = Frame(*shown.m_window);
    QCOMPARE(frame.size(), QSize(640, 400));

    // Everything but the sprites (with room for the heading lines) and the counters' band.
    std::vector<QRect> painted{QRect(0, 0, 640, counter_band)};
    const auto add = [&painted](const Sprite& sprite) {
        painted.push_back(QRect(int(sprite.m_x), int(sprite.m_y), sprite.m_size, sprite.m_size)
                              .adjusted(-3, -3, 3, 3));
    };
    for (const auto& sprite : game.GetPlayers()) {
        add(sprite);
    }
    for (const auto& sprite : game.GetBalls()) {
        add(sprite);
    }
    for (const auto& sprite : game.GetObstacles()) {
        add(sprite);
    }

    int checked = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            bool covered = false;
            for (const QRect& rect : painted) {
                covered = covered || rect.contains(x, y);
            }
            if (!covered) {
                if (frame.pixel(x, y) != background) {
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3")
                                         .arg(x)
                                         .arg(y)
                                         .arg(frame.pixel(x, y), 8, 16, QLatin1Char('0'))));
                }
                ++checked;
            }
        }
    }
    QVERIFY(checked > 640 * 400 / 2);
}

void TestGameWindow::countersOverTheirHalves_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("640 wide") << 640;
    QTest::newRow("792 wide") << 792;
    QTest::newRow("560 wide") << 560;
    QTest::newRow("1272 wide, a full screen") << 1272;
}

// Each counter large over the middle of its half, the player's name beside it on the outer
// side in the player's colour; at 640 wide the digits stand where they always stood.
void TestGameWindow::countersOverTheirHalves()
{
    QFETCH(int, width);
    const Game game = MakeGame(ArenaOfSize(width, 400));
    ShownMatch shown(game);
    const QImage frame = Frame(*shown.m_window);
    const SideColours colours = TextColoursOf(game);

    // No sprite reaches the band, so whatever is painted there is a counter or a name.
    const QImage band = frame.copy(0, 0, width, counter_band);
    const QRect red_digits = BoxOfHue(band.copy(0, 0, width / 2, counter_band), Hue::white);
    QRect blue_digits =
        BoxOfHue(band.copy(width / 2, 0, width - width / 2, counter_band), Hue::white);
    blue_digits.translate(width / 2, 0);
    QVERIFY(!red_digits.isEmpty());
    QVERIFY(!blue_digits.isEmpty());
    const auto near = [](int x, int expected) { return std::abs(x - expected) <= 4; };
    QVERIFY2(near(red_digits.center().x(), width / 4),
             qPrintable(QStringLiteral("red's at %1").arg(red_digits.center().x())));
    QVERIFY2(near(blue_digits.center().x(), width - width / 4),
             qPrintable(QStringLiteral("blue's at %1").arg(blue_digits.center().x())));
    // Large enough to read from across the room.
    QVERIFY2(red_digits.height() >= 24, qPrintable(QString::number(red_digits.height())));
    QCOMPARE(blue_digits.height(), red_digits.height());
    if (width == 640) {
        QVERIFY(QRect(120, 0, 80, counter_band).contains(red_digits));
        QVERIFY(QRect(440, 0, 80, counter_band).contains(blue_digits));
    }

    // The names: every pixel of the side's colour beside its counter, toward the wall.
    int red_name = 0;
    int blue_name = 0;
    for (int y = 0; y < band.height(); ++y) {
        for (int x = 0; x < band.width(); ++x) {
            const QRgb pixel = band.pixel(x, y);
            if (pixel == colours[0].rgb()) {
                QVERIFY2(x < red_digits.left(),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                ++red_name;
            } else if (pixel == colours[1].rgb()) {
                QVERIFY2(x > blue_digits.right(),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                ++blue_name;
            }
        }
    }
    QVERIFY(red_name > 20);
    QVERIFY(blue_name > 20);
}

void TestGameWindow::countersFollowTheScore()
{
    // A ball about to leave through the left wall inside the goal band: one goal for blue.
    ArenaSettings settings = DefaultArena();
    settings.friction = 0.5;
    std::vector<SpriteBall> balls{SpriteBall(10, 200, 32, 0, 255, 0)};
    balls.front().SetSpeed(-15, 0);
    const Game game(settings, CreatePlayers(settings), balls, CreateObstacles(settings));
    ShownMatch shown(game);
    const QRect red_counter(120, 0, 80, 20);
    const QRect blue_counter(440, 0, 80, 20);
    const QImage before = Frame(*shown.m_window);

    QVERIFY(EndCountdown(*shown.m_window));
    QVERIFY(PlayFrames(*shown.m_window, 1));
    // The window plays its own copy of the match: the goal is not the test's.
    QCOMPARE(game.GetScore(), std::make_pair(0, 0));
    const QImage after = Frame(*shown.m_window);

    QCOMPARE(after.copy(red_counter), before.copy(red_counter));
    QVERIFY(after.copy(blue_counter) != before.copy(blue_counter));
}

// A goal for blue through the left mouth: for about a second blue's colour flashes over that
// mouth, blue's counter is larger and settles, a banner names Bob, and play goes on.
void TestGameWindow::goalCue()
{
    // The friction stops the ball before it can send a player up to the counters.
    ArenaSettings settings = DefaultArena();
    settings.friction = 0.5;
    std::vector<SpriteBall> balls{SpriteBall(10, 200, 32, 0, 255, 0)};
    balls.front().SetSpeed(-15, 0);
    const Game game(settings, CreatePlayers(settings), balls, CreateObstacles(settings));
    ShownMatch shown(game);
    QtMainDialog& window = *shown.m_window;
    const QColor blue = TextColoursOf(game)[1];
    const QRect left_mouth(0, 100, 24, 232);
    const QRect right_mouth(616, 100, 24, 232);
    const QRect banner(160, counter_band, 320, 80);
    const auto count = [](const QImage& image, const QColor& colour) {
        int found = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                found += image.pixel(x, y) == colour.rgb() ? 1 : 0;
            }
        }
        return found;
    };
    const auto blue_counter = [](const QImage& frame) {
        // Around its place, beside the banner.
        return BoxOfHue(frame.copy(420, 0, 120, 64), Hue::white).height();
    };

    QVERIFY(EndCountdown(window));
    const QImage before = Frame(window);
    const int rest = blue_counter(before);
    QCOMPARE(count(before.copy(left_mouth), blue), 0);
    QCOMPARE(count(before.copy(banner), blue), 0);

    QVERIFY(PlayFrames(window, 1));
    QCOMPARE(window.GetGame().GetScore(), std::make_pair(0, 1));
    const QImage goal = Frame(window);
    // Lit over the mouth's whole band, except where a disc covers it.
    QVERIFY2(count(goal.copy(left_mouth), blue) > 24 * 232 / 2,
             qPrintable(QString::number(count(goal.copy(left_mouth), blue))));
    QCOMPARE(count(goal.copy(right_mouth), blue), 0);
    QVERIFY(count(goal.copy(banner), blue) > 20);
    QVERIFY2(blue_counter(goal) > rest * 5 / 4,
             qPrintable(QStringLiteral("%1 against %2").arg(blue_counter(goal)).arg(rest)));

    // It flashes: dark for a moment within the second, then lit again.
    std::vector<bool> lit;
    std::vector<int> heights;
    const QRect ball_before = BoxOfHue(goal, Hue::green);
    for (int frame = 1; frame < 50; ++frame) {
        QVERIFY(PlayFrames(window, 1));
        const QImage image = Frame(window);
        lit.push_back(count(image.copy(left_mouth), blue) > 0);
        heights.push_back(blue_counter(image));
    }
    QVERIFY(std::count(lit.begin(), lit.end(), false) > 0);
    QVERIFY(std::count(lit.begin(), lit.end(), true) > 0);
    // Settling: never larger than at the goal, ever smaller, back to its size at rest.
    QVERIFY(*std::max_element(heights.begin(), heights.end()) <= blue_counter(goal));
    QVERIFY(heights.front() > heights.back() + 8);
    // The ball went on meanwhile.
    QVERIFY(FindFrameTimer(window) != nullptr);
    QVERIFY(BoxOfHue(Frame(window), Hue::green) != ball_before);

    QVERIFY(PlayFrames(window, 1));
    const QImage after = Frame(window);
    QCOMPARE(count(after.copy(left_mouth), blue), 0);
    QCOMPARE(count(after.copy(banner), blue), 0);
    QCOMPARE(blue_counter(after), rest);
}

// The one test that waits for the real countdown; every other one ends it through the
// window's own slot.
void TestGameWindow::countdownThenTicks()
{
    QElapsedTimer clock;
    clock.start();
    ShownMatch shown(MakeRollingGame());
    const QRect start = BoxOfHue(Frame(*shown.m_window), Hue::green);
    QVERIFY(!start.isEmpty());

    qint64 first_move = -1;
    QRect moved;
    while (clock.elapsed() < 5000) {
        QTest::qWait(10);
        moved = BoxOfHue(Frame(*shown.m_window), Hue::green);
        if (moved != start) {
            first_move = clock.elapsed();
            break;
        }
    }
    QVERIFY2(first_move >= 0, "the ball never moved");
    // The countdown is a coarse timer, which may fire up to 5 % early.
    QVERIFY2(first_move >= 950, qPrintable(QString::number(first_move)));
    QVERIFY(moved.left() > start.left());

    // And it keeps going.
    QTRY_VERIFY(BoxOfHue(Frame(*shown.m_window), Hue::green).left() > moved.left());
}

void TestGameWindow::keysDuringCountdown_data()
{
    QTest::addColumn<int>("accelerate_red");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("red_moves");

    QTest::newRow("accelerate key") << int(Qt::Key_W) << int(Qt::Key_W) << false << true;
    QTest::newRow("key bound to nobody") << int(Qt::Key_W) << int(Qt::Key_Q) << false << false;
    QTest::newRow("Escape, even when bound")
        << int(Qt::Key_Escape) << int(Qt::Key_Escape) << true << false;
}

void TestGameWindow::keysDuringCountdown()
{
    QFETCH(int, accelerate_red);
    QFETCH(int, pressed);
    QFETCH(bool, closes);
    QFETCH(bool, red_moves);

    ShownMatch shown(MakeRollingGame(), TwoPlayers(accelerate_red));
    const QPointer<QtMainDialog> window = shown.m_window;
    QSignalSpy closing(window.data(), &QtHideAndShowDialog::close_me);
    const QImage start = Frame(*window);
    const QRect red_start = BoxOfHue(start, Hue::red);
    const QRect ball_start = BoxOfHue(start, Hue::green);
    QVERIFY(!red_start.isEmpty());

    QVERIFY(window->isVisible());
    QTest::keyClick(window.data(), Qt::Key(pressed));
    QVERIFY2(FindFrameTimer(*window) == nullptr, "the countdown is already over");
    // Nothing moves before the countdown is over, pressed key or not.
    QCOMPARE(BoxOfHue(Frame(*window), Hue::red), red_start);

    QCOMPARE(window->isVisible(), !closes);
    QCOMPARE(closing.count(), closes ? 1 : 0);
    QCOMPARE(shown.m_host.isVisible(), closes);

    if (closes) {
        // Gone for good, as when the menu opened it: no timer of it is left to tick the match.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        return;
    }

    // Half a second of play: the ball shows that the match runs, the red player whether the
    // key pressed during the countdown reached it.
    QVERIFY(EndCountdown(*window));
    QVERIFY(FindFrameTimer(*window) != nullptr);
    QVERIFY(PlayFrames(*window, 25));
    const QImage later = Frame(*window);
    QVERIFY(BoxOfHue(later, Hue::green).left() > ball_start.left());
    QCOMPARE(BoxOfHue(later, Hue::red).left() > red_start.left(), red_moves);
}

void TestGameWindow::exitKey_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<QString>("expected_output");

    QTest::newRow("unbound") << QByteArray("unbound")
                             << QStringLiteral("the loop ended with 1\nred stayed");
    QTest::newRow("also red's accelerate key: red accelerates first")
        << QByteArray("red-accelerate") << QStringLiteral("the loop ended with 1\nred moved");
}

// F2 ends the program at once with status 1, after whatever the key is bound to, by ending the
// event loop: the window stays open until whoever owns it tears it down.
void TestGameWindow::exitKey()
{
    QFETCH(QByteArray, scenario);
    QFETCH(QString, expected_output);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(exit_scenario_variable), QString::fromLatin1(scenario));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY2(child.waitForFinished(60000), qPrintable(child.errorString()));

    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(output, expected_output);
    QCOMPARE(child.exitCode(), 1);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const QByteArray scenario = qgetenv(exit_scenario_variable);
    if (!scenario.isEmpty()) {
        return RunExitScenario(scenario);
    }
    TestGameWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gamewindow.moc"
