// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena.h"
#include "exactcompare.h"
#include "game.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstdlib>

using namespace tamo::qbbl;

namespace {

// The exit key ends the process, so those cases run in a child copy of this binary.
constexpr char exit_scenario_variable[] = "QUABBLE_TST_GAME_EXIT_SCENARIO";

constexpr int key_f2 = Qt::Key_F2;
constexpr double turn_step = 0.3141592653589793;

Controls MakeControls(const std::vector<int>& accel, const std::vector<int>& turn, int n_names)
{
    Controls controls;
    controls.keys_accel = accel;
    controls.keys_turn = turn;
    controls.names.assign(static_cast<std::size_t>(n_names), "player");
    return controls;
}

Controls DefaultControls()
{
    return MakeControls({Qt::Key_W, Qt::Key_Up}, {Qt::Key_D, Qt::Key_Right}, 2);
}

ArenaSettings MakeSettings(int width, int height, double friction)
{
    ArenaSettings settings;
    settings.screen_width = width;
    settings.screen_height = height;
    settings.n_balls = 1;
    settings.friction = friction;
    return settings;
}

// Both players at rest, facing straight up, far from each other and from the ball.
std::vector<SpritePlayer> UprightPlayers()
{
    return {SpritePlayer(100, 100, 0.0, 32, 255, 0, 0), SpritePlayer(400, 100, 0.0, 32, 0, 0, 255)};
}

std::vector<SpriteBall> OneBall(double x, double y, double dx, double dy)
{
    std::vector<SpriteBall> balls{SpriteBall(x, y, 32, 0, 255, 0)};
    balls[0].SetSpeed(dx, dy);
    return balls;
}

std::vector<SpriteNonMoving> Posts(int width, int height)
{
    return CreateObstacles(MakeSettings(width, height, 1.0));
}

QString Describe(const SpriteMoving& sprite)
{
    return QStringLiteral("(%1, %2 | %3, %4)")
        .arg(sprite.m_x, 0, 'g', 17)
        .arg(sprite.m_y, 0, 'g', 17)
        .arg(sprite.m_dx, 0, 'g', 17)
        .arg(sprite.m_dy, 0, 'g', 17);
}

QString Describe(const std::vector<SpritePlayer>& players, const std::vector<SpriteBall>& balls)
{
    QStringList parts;
    for (const auto& player : players) {
        parts << Describe(player);
    }
    for (const auto& ball : balls) {
        parts << Describe(ball);
    }
    return parts.join(QLatin1Char(' '));
}

enum class FrameOrder
{
    as_played,
    pairs_reversed,
    earlier_sprite_first,
    obstacles_first,
};

// One frame put together from the sprites' own operations, in a chosen order.
void PlayFrame(std::vector<SpritePlayer>& players, std::vector<SpriteBall>& balls,
               const std::vector<SpriteNonMoving>& obstacles, FrameOrder order)
{
    std::vector<SpriteMoving*> moving;
    for (auto& player : players) {
        moving.push_back(&player);
    }
    for (auto& ball : balls) {
        moving.push_back(&ball);
    }
    const auto obstacle_step = [&] {
        for (const auto& obstacle : obstacles) {
            for (SpriteMoving* sprite : moving) {
                obstacle.Collide(*sprite);
            }
        }
    };

    for (SpriteMoving* sprite : moving) {
        sprite->Move();
    }
    if (order == FrameOrder::obstacles_first) {
        obstacle_step();
    }
    const std::size_t n = moving.size();
    for (std::size_t i = 0; i != n; ++i) {
        for (std::size_t j = 0; j != i; ++j) {
            switch (order) {
            case FrameOrder::as_played:
            case FrameOrder::obstacles_first:
                moving[i]->Collide(*moving[j]);
                break;
            case FrameOrder::pairs_reversed:
                moving[n - 1 - i]->Collide(*moving[n - 1 - j]);
                break;
            case FrameOrder::earlier_sprite_first:
                moving[j]->Collide(*moving[i]);
                break;
            }
        }
    }
    if (order != FrameOrder::obstacles_first) {
        obstacle_step();
    }
}

// Child side of the exit-key cases: report the players as the process ends.
const Game* g_exiting_game = nullptr;

void PrintPlayersAtExit()
{
    const auto& players = g_exiting_game->GetPlayers();
    std::printf("red %s blue %s\n", qPrintable(Describe(players[0])),
                qPrintable(QString::number(players[1].m_angle, 'g', 17)));
    std::fflush(stdout);
}

int RunExitScenario(const QByteArray& scenario)
{
    Controls controls = DefaultControls();
    if (scenario == "red-accelerate") {
        controls.keys_accel[0] = key_f2;
    } else if (scenario == "blue-turn") {
        controls.keys_turn[1] = key_f2;
    }
    Game game(MakeSettings(640, 400, 1.0), controls, UprightPlayers(), OneBall(304, 184, 0, 0),
              Posts(640, 400));
    g_exiting_game = &game;
    std::atexit(PrintPlayersAtExit);
    game.PressKey(key_f2);
    std::printf("PressKey returned\n");
    return 0;
}

} // namespace

class TstGame : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void copyLeavesArenaWideValuesAlone();
    void copiesAreIndependent();
    void goalsAndNewGame_data();
    void goalsAndNewGame();
    void tickOrder();
    void ballHitInAFrameMovesTwice();
    void pressKey_data();
    void pressKey();
    void exitKey_data();
    void exitKey();
    void drawOrder_data();
    void drawOrder();
};

void TstGame::construction_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("friction");
    QTest::addColumn<double>("first_post");
    QTest::addColumn<double>("second_post");

    QTest::newRow("untouched arena dialog") << 640 << 400 << 1.0 << 100.0 << 300.0;
    QTest::newRow("other size, band from the obstacle list") << 792 << 750 << 0.99 << 40.5 << 70.0;
}

void TstGame::construction()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, friction);
    QFETCH(double, first_post);
    QFETCH(double, second_post);

    // Leftovers of an earlier match.
    SpriteMoving::SetArenaSize(1, 2);
    SpriteMoving::SetFriction(0.25);
    SpriteBall::SetGoalPoles(3.0, 4.0);
    SpriteBall::m_goals_right = 5;
    SpriteBall::m_goals_left = 7;

    std::vector<SpriteNonMoving> obstacles = Posts(width, height);
    obstacles[0].m_y = first_post;
    obstacles[1].m_y = second_post;
    const Game game(MakeSettings(width, height, friction), DefaultControls(), UprightPlayers(),
                    OneBall(200, 200, 0, 0), obstacles);

    QCOMPARE(game.GetWidth(), width);
    QCOMPARE(game.GetHeight(), height);
    QCOMPARE(game.GetScore(), std::make_pair(0, 0));
    QCOMPARE(SpriteMoving::m_arena_width, width);
    QCOMPARE(SpriteMoving::m_arena_height, height);
    QCOMPARE_EXACT(SpriteMoving::m_friction, friction);
    QCOMPARE_EXACT(SpriteBall::m_goal_top, first_post);
    QCOMPARE_EXACT(SpriteBall::m_goal_bottom, second_post);
    QCOMPARE(game.GetPlayers().size(), 2u);
    QCOMPARE(game.GetBalls().size(), 1u);
    QCOMPARE(game.GetObstacles().size(), 4u);
    QCOMPARE_EXACT(game.GetObstacles()[1].m_y, second_post);
}

void TstGame::copyLeavesArenaWideValuesAlone()
{
    const Game game(MakeSettings(640, 400, 1.0), DefaultControls(), UprightPlayers(),
                    OneBall(200, 200, 0, 0), Posts(640, 400));
    SpriteMoving::SetArenaSize(300, 200);
    SpriteMoving::SetFriction(0.5);
    SpriteBall::SetGoalPoles(10.0, 20.0);
    SpriteBall::m_goals_right = 3;
    SpriteBall::m_goals_left = 4;

    Game copy(game);
    QCOMPARE(copy.GetScore(), std::make_pair(3, 4));
    copy = game;
    QCOMPARE(SpriteBall::GetScore(), std::make_pair(3, 4));
    QCOMPARE(SpriteMoving::m_arena_width, 300);
    QCOMPARE(SpriteMoving::m_arena_height, 200);
    QCOMPARE_EXACT(SpriteMoving::m_friction, 0.5);
    QCOMPARE_EXACT(SpriteBall::m_goal_top, 10.0);
    QCOMPARE_EXACT(SpriteBall::m_goal_bottom, 20.0);
    QCOMPARE(copy.GetWidth(), 640);
}

void TstGame::copiesAreIndependent()
{
    const Game game(MakeSettings(640, 400, 1.0), DefaultControls(), UprightPlayers(),
                    OneBall(200, 200, 2, 0), Posts(640, 400));
    Game copy(game);
    copy.PressKey(Qt::Key_W);
    copy.PressKey(Qt::Key_Right);
    copy.Tick();

    QCOMPARE_EXACT(copy.GetBalls()[0].m_x, 202.0);
    QCOMPARE_EXACT(copy.GetPlayers()[0].m_y, 99.0);
    QCOMPARE_EXACT(copy.GetPlayers()[1].m_angle, turn_step);
    QCOMPARE_EXACT(game.GetBalls()[0].m_x, 200.0);
    QCOMPARE_EXACT(game.GetPlayers()[0].m_y, 100.0);
    QCOMPARE_EXACT(game.GetPlayers()[0].m_dy, 0.0);
    QCOMPARE_EXACT(game.GetPlayers()[1].m_angle, 0.0);
}

void TstGame::goalsAndNewGame_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPointF>("speed");
    QTest::addColumn<int>("goals_right");
    QTest::addColumn<int>("goals_left");

    // 640 by 400: the goal band runs from 100 to 300 on both sides.
    QTest::newRow("into the left goal") << QPointF(1, 200) << QPointF(-3, 0) << 0 << 1;
    QTest::newRow("into the right goal") << QPointF(607, 200) << QPointF(3, 0) << 1 << 0;
    QTest::newRow("left wall below the band") << QPointF(1, 340) << QPointF(-3, 0) << 0 << 0;
}

void TstGame::goalsAndNewGame()
{
    QFETCH(QPointF, position);
    QFETCH(QPointF, speed);
    QFETCH(int, goals_right);
    QFETCH(int, goals_left);

    // The band from 100 to 300, bounded by obstacles well away from the ball's path.
    const std::vector<SpriteNonMoving> posts{SpriteNonMoving(300, 100, 32, 255, 255, 255),
                                             SpriteNonMoving(300, 300, 32, 255, 255, 255)};
    Game game(MakeSettings(640, 400, 1.0), DefaultControls(), UprightPlayers(),
              OneBall(position.x(), position.y(), speed.x(), speed.y()), posts);
    game.Tick();
    QCOMPARE(game.GetScore(), std::make_pair(goals_right, goals_left));
    // The ball is back on the field and the match goes on from there.
    QVERIFY(game.GetBalls()[0].m_x >= 0.0 && game.GetBalls()[0].m_x <= 608.0);

    const Game next(MakeSettings(640, 400, 1.0), DefaultControls(), UprightPlayers(),
                    OneBall(304, 184, 0, 0), Posts(640, 400));
    QCOMPARE(next.GetScore(), std::make_pair(0, 0));
    QCOMPARE(game.GetScore(), std::make_pair(0, 0)); // one score for the whole process
}

void TstGame::tickOrder()
{
    // Two players and two balls in a crowd, an obstacle in the way: the outcome of a frame
    // depends on the order in which pairs and obstacles are resolved.
    std::vector<SpritePlayer> players{SpritePlayer(100, 100, 0.0, 32, 255, 0, 0),
                                      SpritePlayer(125, 100, 0.0, 32, 0, 0, 255)};
    players[0].SetSpeed(1, 0.5);
    std::vector<SpriteBall> balls{SpriteBall(150, 100, 32, 0, 255, 0),
                                  SpriteBall(170, 120, 32, 0, 255, 0)};
    balls[0].SetSpeed(2, 0);
    balls[1].SetSpeed(0, -1);
    std::vector<SpriteNonMoving> obstacles = Posts(640, 400);
    obstacles.emplace_back(182, 100, 32, 255, 255, 255);
    obstacles.emplace_back(150, 130, 32, 255, 255, 255);

    Game game(MakeSettings(640, 400, 0.9), DefaultControls(), players, balls, obstacles);
    game.Tick();
    const QString actual = Describe(game.GetPlayers(), game.GetBalls());

    const auto expected_after = [&](FrameOrder order) {
        auto p = players;
        auto b = balls;
        PlayFrame(p, b, obstacles, order);
        return Describe(p, b);
    };
    QCOMPARE(actual, expected_after(FrameOrder::as_played));
    // The crowd is only a test of the order if another order would end elsewhere.
    QVERIFY(expected_after(FrameOrder::pairs_reversed) != actual);
    QVERIFY(expected_after(FrameOrder::earlier_sprite_first) != actual);
    QVERIFY(expected_after(FrameOrder::obstacles_first) != actual);
}

void TstGame::ballHitInAFrameMovesTwice()
{
    // Red at (100, 100) moves 4 to the right and meets the ball at rest at (134, 100): the
    // ball takes red's speed of 2 (after friction) plus a push of 1, then moves at once.
    std::vector<SpritePlayer> players = UprightPlayers();
    players[0].SetSpeed(4, 0);
    std::vector<SpriteNonMoving> posts = Posts(640, 400);
    Game game(MakeSettings(640, 400, 0.5), DefaultControls(), players, OneBall(134, 100, 0, 0),
              posts);
    game.Tick();

    const SpriteBall& ball = game.GetBalls()[0];
    QCOMPARE_NEAR(ball.m_x, 137.0, 1e-12);
    QCOMPARE_NEAR(ball.m_dx, 1.5, 1e-12);
    const SpritePlayer& red = game.GetPlayers()[0];
    QCOMPARE_NEAR(red.m_x, 103.0, 1e-12);
    QCOMPARE_NEAR(red.m_dx, -0.5, 1e-12);
}

void TstGame::pressKey_data()
{
    QTest::addColumn<QList<int>>("accel");
    QTest::addColumn<QList<int>>("turn");
    QTest::addColumn<int>("n_names");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("red_accelerates");
    QTest::addColumn<bool>("red_turns");
    QTest::addColumn<bool>("blue_accelerates");
    QTest::addColumn<bool>("blue_turns");

    const QList<int> accel{Qt::Key_W, Qt::Key_Up};
    const QList<int> turn{Qt::Key_D, Qt::Key_Right};
    QTest::newRow("red accelerates")
        << accel << turn << 2 << int(Qt::Key_W) << true << false << false << false;
    QTest::newRow("red turns") << accel << turn << 2 << int(Qt::Key_D) << false << true << false
                               << false;
    QTest::newRow("blue accelerates")
        << accel << turn << 2 << int(Qt::Key_Up) << false << false << true << false;
    QTest::newRow("blue turns") << accel << turn << 2 << int(Qt::Key_Right) << false << false
                                << false << true;
    QTest::newRow("unbound key") << accel << turn << 2 << int(Qt::Key_Q) << false << false << false
                                 << false;
    QTest::newRow("one key, both actions of red: accelerate first")
        << QList<int>{Qt::Key_X, Qt::Key_Up} << QList<int>{Qt::Key_X, Qt::Key_Right} << 2
        << int(Qt::Key_X) << true << true << false << false;
    QTest::newRow("one key, both players") << QList<int>{Qt::Key_X, Qt::Key_X} << turn << 2
                                           << int(Qt::Key_X) << true << false << true << false;
    QTest::newRow("one key, every action")
        << QList<int>{Qt::Key_X, Qt::Key_X} << QList<int>{Qt::Key_X, Qt::Key_X} << 2
        << int(Qt::Key_X) << true << true << true << true;
    QTest::newRow("only as many players as names")
        << accel << turn << 1 << int(Qt::Key_Up) << false << false << false << false;
}

void TstGame::pressKey()
{
    QFETCH(QList<int>, accel);
    QFETCH(QList<int>, turn);
    QFETCH(int, n_names);
    QFETCH(int, key);
    QFETCH(bool, red_accelerates);
    QFETCH(bool, red_turns);
    QFETCH(bool, blue_accelerates);
    QFETCH(bool, blue_turns);

    const Controls controls =
        MakeControls({accel.begin(), accel.end()}, {turn.begin(), turn.end()}, n_names);
    Game game(MakeSettings(640, 400, 1.0), controls, UprightPlayers(), OneBall(304, 184, 0, 0),
              Posts(640, 400));
    game.PressKey(key);

    // Facing straight up, an acceleration adds exactly (0, -1); had the turn come first,
    // the horizontal speed would not be 0.
    const SpritePlayer& red = game.GetPlayers()[0];
    const SpritePlayer& blue = game.GetPlayers()[1];
    QCOMPARE_EXACT(red.m_dx, 0.0);
    QCOMPARE_EXACT(red.m_dy, red_accelerates ? -1.0 : 0.0);
    QCOMPARE_EXACT(red.m_angle, red_turns ? turn_step : 0.0);
    QCOMPARE_EXACT(blue.m_dx, 0.0);
    QCOMPARE_EXACT(blue.m_dy, blue_accelerates ? -1.0 : 0.0);
    QCOMPARE_EXACT(blue.m_angle, blue_turns ? turn_step : 0.0);
    // Keys act on speeds only; positions change with the next frame.
    QCOMPARE_EXACT(red.m_y, 100.0);
}

void TstGame::exitKey_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<QString>("expected_output");

    QTest::newRow("unbound") << QByteArray("unbound")
                             << QStringLiteral("red (100, 100 | 0, 0) blue 0");
    QTest::newRow("also red's accelerate key: red accelerates first")
        << QByteArray("red-accelerate") << QStringLiteral("red (100, 100 | 0, -1) blue 0");
    QTest::newRow("also blue's turn key: blue turns first")
        << QByteArray("blue-turn")
        << QStringLiteral("red (100, 100 | 0, 0) blue %1").arg(turn_step, 0, 'g', 17);
}

void TstGame::exitKey()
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

void TstGame::drawOrder_data()
{
    QTest::addColumn<QPointF>("red");
    QTest::addColumn<QPointF>("blue");
    QTest::addColumn<QPointF>("ball");
    QTest::addColumn<QPointF>("obstacle");
    QTest::addColumn<uint>("expected");

    // Whatever stands at (50, 50) shows its rim colour at (50, 66); the rest stays aside.
    const QPointF spot(50, 50);
    const QPointF aside1(150, 0);
    const QPointF aside2(150, 50);
    const QPointF aside3(150, 100);
    const QPointF aside4(150, 150);
    QTest::newRow("red alone") << spot << aside1 << aside2 << aside3 << 0xffff0000u;
    QTest::newRow("blue over red") << spot << spot << aside2 << aside3 << 0xff0000ffu;
    QTest::newRow("ball over players") << spot << spot << spot << aside3 << 0xff00ff00u;
    QTest::newRow("obstacle over ball") << aside1 << aside4 << spot << spot << 0xffffffffu;
    QTest::newRow("obstacle over player") << spot << aside1 << aside2 << spot << 0xffffffffu;
}

void TstGame::drawOrder()
{
    QFETCH(QPointF, red);
    QFETCH(QPointF, blue);
    QFETCH(QPointF, ball);
    QFETCH(QPointF, obstacle);
    QFETCH(uint, expected);

    const std::vector<SpritePlayer> players{SpritePlayer(red.x(), red.y(), 0.0, 32, 255, 0, 0),
                                            SpritePlayer(blue.x(), blue.y(), 0.0, 32, 0, 0, 255)};
    const std::vector<SpriteNonMoving> obstacles{
        SpriteNonMoving(0, 150, 32, 255, 255, 255), SpriteNonMoving(50, 150, 32, 255, 255, 255),
        SpriteNonMoving(obstacle.x(), obstacle.y(), 32, 255, 255, 255)};
    const Game game(MakeSettings(200, 200, 1.0), DefaultControls(), players,
                    OneBall(ball.x(), ball.y(), 0, 0), obstacles);

    QImage canvas(200, 200, QImage::Format_ARGB32);
    canvas.fill(0xff000000);
    {
        QPainter painter(&canvas);
        game.Draw(painter);
    }
    QCOMPARE(QString::number(canvas.pixel(50, 66), 16), QString::number(expected, 16));
    // Every sprite is drawn, the obstacles that bound the goal band too.
    QCOMPARE(canvas.pixel(0, 166), 0xffffffffu);
    QCOMPARE(canvas.pixel(50, 166), 0xffffffffu);
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QByteArray scenario = qgetenv(exit_scenario_variable);
    if (!scenario.isEmpty()) {
        return RunExitScenario(scenario);
    }
    TstGame test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_game.moc"
