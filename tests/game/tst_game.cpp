// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "action.h"
#include "arena.h"
#include "exactcompare.h"
#include "game.h"

#include <QList>
#include <QPointF>
#include <QTest>
#include <stdexcept>

using namespace tamo::qbbl;

namespace {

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

Game MakeGame(double ball_x, double ball_y, double ball_dx, double ball_dy)
{
    return Game(MakeSettings(640, 400, 1.0), DefaultControls(), UprightPlayers(),
                OneBall(ball_x, ball_y, ball_dx, ball_dy), Posts(640, 400));
}

// Two players and two balls in a crowd, with an obstacle in the way, friction 0.9: what a
// frame leaves depends on the order in which it moves the sprites and resolves the pairs and
// the obstacles.
Game Crowd()
{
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
    return Game(MakeSettings(640, 400, 0.9), DefaultControls(), players, balls, obstacles);
}

// The menu's match with two balls and two obstacles, no friction, and busy keys: red pushes
// every third frame and turns every seventh, blue pushes every second and turns every
// eleventh, each before the frame.
void PlayBusyKeys(Game& game, int from_frame, int to_frame)
{
    for (int frame = from_frame; frame <= to_frame; ++frame) {
        if (frame % 3 == 0) {
            game.PressKey(Qt::Key_W);
        }
        if (frame % 7 == 0) {
            game.PressKey(Qt::Key_D);
        }
        if (frame % 2 == 0) {
            game.PressKey(Qt::Key_Up);
        }
        if (frame % 11 == 0) {
            game.PressKey(Qt::Key_Right);
        }
        game.Tick();
    }
}

Game BusyMatch()
{
    ArenaSettings settings = MakeSettings(640, 400, 1.0);
    settings.n_balls = 2;
    settings.n_obstacles = 2;
    settings.formation = Formation::circle_inward;
    return Game(settings, DefaultControls(), CreatePlayers(settings), CreateBalls(settings),
                CreateObstacles(settings));
}

// x, y, dx, dy of every moving sprite, players first.
QList<double> State(const Game& game)
{
    QList<double> state;
    const auto add = [&state](const SpriteMoving& sprite) {
        state << sprite.m_x << sprite.m_y << sprite.m_dx << sprite.m_dy;
    };
    for (const auto& player : game.GetPlayers()) {
        add(player);
    }
    for (const auto& ball : game.GetBalls()) {
        add(ball);
    }
    return state;
}

} // namespace

class TstGame : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void sizesAreChecked_data();
    void sizesAreChecked();
    void matchesSideBySide();
    void copyIsAnIndependentMatch();
    void goals_data();
    void goals();
    void pinnedFrames_data();
    void pinnedFrames();
    void ballHitInAFrameMovesTwice();
    void pressKey_data();
    void pressKey();
    void press_data();
    void press();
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

    std::vector<SpriteNonMoving> obstacles = Posts(width, height);
    obstacles[0].m_y = first_post;
    obstacles[1].m_y = second_post;
    const Game game(MakeSettings(width, height, friction), DefaultControls(), UprightPlayers(),
                    OneBall(200, 200, 0, 0), obstacles);

    QCOMPARE(game.GetWidth(), width);
    QCOMPARE(game.GetHeight(), height);
    QCOMPARE(game.GetScore(), std::make_pair(0, 0));
    const Arena& arena = game.GetArena();
    QCOMPARE(arena.width, width);
    QCOMPARE(arena.height, height);
    QCOMPARE_EXACT(arena.friction, friction);
    QCOMPARE_EXACT(arena.goal_top, first_post);
    QCOMPARE_EXACT(arena.goal_bottom, second_post);
    QCOMPARE(game.GetPlayers().size(), 2u);
    QCOMPARE(game.GetBalls().size(), 1u);
    QCOMPARE(game.GetObstacles().size(), 4u);
    QCOMPARE_EXACT(game.GetObstacles()[1].m_y, second_post);
}

void TstGame::sizesAreChecked_data()
{
    QTest::addColumn<QList<int>>("accel");
    QTest::addColumn<QList<int>>("turn");
    QTest::addColumn<int>("n_names");
    QTest::addColumn<int>("n_players");
    QTest::addColumn<int>("n_obstacles");
    QTest::addColumn<QString>("complaint"); // empty: the match is built

    const QList<int> two{Qt::Key_W, Qt::Key_Up};
    const QList<int> one{Qt::Key_W};
    QTest::newRow("the menu's shape") << two << two << 2 << 2 << 4 << QString();
    QTest::newRow("more keys and players than names") << two << two << 1 << 2 << 2 << QString();
    QTest::newRow("no names, no players")
        << QList<int>{} << QList<int>{} << 0 << 0 << 2 << QString();
    QTest::newRow("an accelerate key missing")
        << one << two << 2 << 2 << 4 << QStringLiteral("an accelerate key for each, got 1");
    QTest::newRow("a turn key missing")
        << two << one << 2 << 2 << 4 << QStringLiteral("a turn key for each, got 1");
    QTest::newRow("a player missing")
        << two << two << 2 << 1 << 4 << QStringLiteral("a player sprite for each, got 1");
    QTest::newRow("one post") << two << two << 2 << 2 << 1
                              << QStringLiteral("two posts of the left goal");
    QTest::newRow("no obstacles") << two << two << 2 << 2 << 0 << QStringLiteral("got 0 obstacles");
}

void TstGame::sizesAreChecked()
{
    QFETCH(QList<int>, accel);
    QFETCH(QList<int>, turn);
    QFETCH(int, n_names);
    QFETCH(int, n_players);
    QFETCH(int, n_obstacles);
    QFETCH(QString, complaint);

    const Controls controls =
        MakeControls({accel.begin(), accel.end()}, {turn.begin(), turn.end()}, n_names);
    std::vector<SpritePlayer> players = UprightPlayers();
    players.resize(static_cast<std::size_t>(n_players), players.front());
    std::vector<SpriteNonMoving> obstacles = Posts(640, 400);
    obstacles.resize(static_cast<std::size_t>(n_obstacles), obstacles.front());

    try {
        Game game(MakeSettings(640, 400, 1.0), controls, players, OneBall(304, 184, 0, 0),
                  obstacles);
        QVERIFY2(complaint.isEmpty(), qPrintable("built, expected: " + complaint));
        // A built match plays and takes its keys.
        game.PressKey(Qt::Key_W);
        game.Tick();
    } catch (const std::invalid_argument& error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(!complaint.isEmpty(), qPrintable("refused: " + message));
        QVERIFY2(message.contains(complaint), qPrintable(message));
    }
}

// Two matches of different arenas at once, as a window and a headless duel might play them:
// each keeps its own walls, friction and score.
void TstGame::matchesSideBySide()
{
    // A ball rolls into the left goal of a wide arena without friction...
    Game wide(MakeSettings(640, 400, 1.0), DefaultControls(), UprightPlayers(),
              OneBall(1, 200, -3, 0), Posts(640, 400));
    // ...and another into the right wall of a narrow one with friction, above its band
    // (60 to 180).
    const ArenaSettings narrow_settings = MakeSettings(320, 240, 0.5);
    Game narrow(narrow_settings, DefaultControls(), CreatePlayers(narrow_settings),
                OneBall(286, 20, 4, 0), Posts(320, 240));

    wide.Tick();
    narrow.Tick();
    QCOMPARE(wide.GetScore(), std::make_pair(0, 1));
    QCOMPARE(narrow.GetScore(), std::make_pair(0, 0));
    QCOMPARE_EXACT(narrow.GetBalls()[0].m_x, 288.0); // its own right wall, 320 - 32
    QCOMPARE_EXACT(narrow.GetBalls()[0].m_dx, -2.0); // its own friction
    QCOMPARE_EXACT(wide.GetBalls()[0].m_dx, 3.0);

    // Building a third match restarts nobody's score.
    const Game third = MakeGame(304, 184, 0, 0);
    QCOMPARE(third.GetScore(), std::make_pair(0, 0));
    QCOMPARE(wide.GetScore(), std::make_pair(0, 1));
    wide.Tick();
    QCOMPARE_EXACT(wide.GetBalls()[0].m_x, 3.0);
}

void TstGame::copyIsAnIndependentMatch()
{
    Game game = MakeGame(1, 200, -3, 0);
    Game copy(game);
    copy.PressKey(Qt::Key_W);
    copy.PressKey(Qt::Key_Right);
    copy.Tick();

    QCOMPARE(copy.GetScore(), std::make_pair(0, 1));
    QCOMPARE_EXACT(copy.GetPlayers()[0].m_y, 99.0);
    QCOMPARE_EXACT(copy.GetPlayers()[1].m_angle, turn_step);
    QCOMPARE(game.GetScore(), std::make_pair(0, 0));
    QCOMPARE_EXACT(game.GetBalls()[0].m_x, 1.0);
    QCOMPARE_EXACT(game.GetPlayers()[0].m_y, 100.0);
    QCOMPARE_EXACT(game.GetPlayers()[0].m_dy, 0.0);
    QCOMPARE_EXACT(game.GetPlayers()[1].m_angle, 0.0);

    // Played on, the original goes where the copy went, and a copy assigned over another
    // match takes its score too.
    game.PressKey(Qt::Key_W);
    game.PressKey(Qt::Key_Right);
    game.Tick();
    QCOMPARE(State(game), State(copy));
    Game other = MakeGame(304, 184, 0, 0);
    other = copy;
    QCOMPARE(other.GetScore(), std::make_pair(0, 1));
}

void TstGame::goals_data()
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

void TstGame::goals()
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
}

void TstGame::pinnedFrames_data()
{
    QTest::addColumn<QString>("match");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QList<double>>("expected"); // x, y, dx, dy of red, blue, then the balls
    QTest::addColumn<int>("red_goals");
    QTest::addColumn<int>("blue_goals");

    QTest::newRow("crowd, 1 frame")
        << QStringLiteral("crowd") << 1
        << QList<double>{97.013232480636546,  101.05180765665341,   -3.5880907674271136,
                         0.49662689098806645, 126.74403022861112,   99.771848047994339,
                         -2.8284635616770886, -0.11370986581703035, 170.35771530711318,
                         83.432922647432434,  4.2551805030968763,   -6.852755060086225,
                         173.81921073583553,  122.27464965206221,   -6.6095947194670837,
                         -0.59594703186792286}
        << 0 << 0;
    QTest::newRow("crowd, 2 frames")
        << QStringLiteral("crowd") << 2
        << QList<double>{90.186703831883548,  101.99596640032331,    -2.9145940931932945,
                         0.40277866741365581, 121.37910565206614,    99.555231652149402,
                         -2.2828149133811091, -0.092615877025115964, 181.28812661645173,
                         79.434184447081876,  6.0077077256175029,    2.5686151737621041,
                         159.88993917041637,  113.6394957952582,     -4.1854642615559579,
                         -2.4264290125742543}
        << 0 << 0;
    QTest::newRow("crowd, 3 frames")
        << QStringLiteral("crowd") << 3
        << QList<double>{85.233320508537147,  102.70733359950671,    -1.8349103071377957,
                         0.2777296785927732,  116.45741186292119,    99.433173754704228,
                         -2.3749909881874722, -0.026497818378055201, 193.09312469698966,
                         82.987988294591347,  5.2175613194283725,    0.88666980637264059,
                         155.4658779339839,   110.69002653556566,    -1.1434228109963565,
                         3.3363627392918982}
        << 0 << 0;
    QTest::newRow("crowd, 10 frames")
        << QStringLiteral("crowd") << 10
        << QList<double>{69.574550125378011,   104.89649654866093,   -1.2673701613800605,
                         0.17524001829132393,  108.1394139425682,    98.674858628399789,
                         -0.54485430359399412, -0.06709294036158335, 196.31332494460119,
                         114.61281244282874,   -1.1375570102647017,  0.41450598234091279,
                         164.48709036924873,   121.98741964046789,   0.38306236428847734,
                         -0.046756105699634593}
        << 0 << 0;
    QTest::newRow("crowd, 40 frames")
        << QStringLiteral("crowd") << 40
        << QList<double>{57.438101402620894,    106.57461045805879,     -0.053725289104348498,
                         0.0074286273515393004, 102.92184095683412,     98.032370699324119,
                         -0.023097005020585724, -0.0028441474540175232, 199.24748660525012,
                         110.15151662019139,    0.0013631613715614605,  -0.00053466515424527078,
                         159.70146170465301,    120.15415219209518,     -8.1530180496845132e-05,
                         -8.429492738998645e-05}
        << 0 << 0;
    QTest::newRow("busy keys, 50 frames")
        << QStringLiteral("busy") << 50
        << QList<double>{490.61275894847682,   331.69970653867597,  15.741932765735076,
                         -0.57711399397585827, 205.83601643779625,  108.78382478346617,
                         -8.5259958655829315,  8.5575569963768157,  3.7531366871642571,
                         261.56380577794715,   -1.3140249354654796, 13.828929511608674,
                         347.18181973544665,   357.96552500652086,  -5.3610582484683427,
                         -3.3448249978263629}
        << 0 << 0;
    QTest::newRow("busy keys, 200 frames")
        << QStringLiteral("busy") << 200
        << QList<double>{7.9143684520590689,  234.87876825872954, 3.9571842260295345,
                         -5.2316044105718182, 302.68991384580221, 222.15377749347579,
                         25.061857506649254,  4.2669088321620077, 336.73624566821536,
                         157.38417311485483,  8.1984558577109024, -12.26313095992764,
                         566.37821730400537,  329.05201650063896, -6.2783583076727076,
                         0.71485436980667627}
        << 1 << 0;
    QTest::newRow("busy keys, 1000 frames")
        << QStringLiteral("busy") << 1000
        << QList<double>{421.97409181041928,  90.057732124848798,  23.506384204961122,
                         10.759154099382549,  77.160113507067237,  138.26468565746049,
                         -5.6877430428943798, -47.680930457863781, 458.93617604242166,
                         20.611588433476133,  2.3794327047275927,  -13.361092752558616,
                         441.97957254933596,  301.15229541093129,  31.669203408262529,
                         -33.42385229453437}
        << 12 << 9;
}

void TstGame::pinnedFrames()
{
    QFETCH(QString, match);
    QFETCH(int, frames);
    QFETCH(QList<double>, expected);
    QFETCH(int, red_goals);
    QFETCH(int, blue_goals);

    Game game = match == QLatin1String("crowd") ? Crowd() : BusyMatch();
    if (match == QLatin1String("crowd")) {
        for (int i = 0; i != frames; ++i) {
            game.Tick();
        }
    } else {
        PlayBusyKeys(game, 1, frames);
    }

    const QList<double> actual = State(game);
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i != actual.size(); ++i) {
        QCOMPARE_EXACT(actual[i], expected[i]);
    }
    QCOMPARE(game.GetScore(), std::make_pair(red_goals, blue_goals));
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
    // Leaving the program on F2 is the game window's business, not the match's.
    QTest::newRow("F2 unbound: returns, nothing happens")
        << accel << turn << 2 << int(Qt::Key_F2) << false << false << false << false;
    QTest::newRow("F2 bound like any key") << QList<int>{Qt::Key_F2, Qt::Key_Up} << turn << 2
                                           << int(Qt::Key_F2) << true << false << false << false;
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

    // The same as controls, for the held-key repeat, in the order PressKey acts.
    QList<int> expected;
    for (const auto& [acts, control] :
         {std::pair{red_accelerates, 0}, {red_turns, 1}, {blue_accelerates, 2}, {blue_turns, 3}}) {
        if (acts) {
            expected << control;
        }
    }
    const std::vector<int> controls_of_key = game.KeyControls(key);
    QCOMPARE(QList<int>(controls_of_key.begin(), controls_of_key.end()), expected);
}

void TstGame::press_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("action");
    QTest::addColumn<QPointF>("red_speed");
    QTest::addColumn<double>("red_angle");
    QTest::addColumn<QPointF>("blue_speed");
    QTest::addColumn<double>("blue_angle");

    QTest::newRow("red pushes") << 0 << int(Action::accelerate) << QPointF(0, -1) << 0.0
                                << QPointF(0, 0) << 0.0;
    QTest::newRow("red turns") << 0 << int(Action::turn) << QPointF(0, 0) << turn_step
                               << QPointF(0, 0) << 0.0;
    QTest::newRow("blue pushes") << 1 << int(Action::accelerate) << QPointF(0, 0) << 0.0
                                 << QPointF(0, -1) << 0.0;
    QTest::newRow("blue turns") << 1 << int(Action::turn) << QPointF(0, 0) << 0.0 << QPointF(0, 0)
                                << turn_step;
}

// Whatever the keys are bound to (here nothing), a press reaches the player named.
void TstGame::press()
{
    QFETCH(int, player);
    QFETCH(int, action);
    QFETCH(QPointF, red_speed);
    QFETCH(double, red_angle);
    QFETCH(QPointF, blue_speed);
    QFETCH(double, blue_angle);

    Game game(MakeSettings(640, 400, 1.0), MakeControls({0, 0}, {0, 0}, 2), UprightPlayers(),
              OneBall(304, 184, 0, 0), Posts(640, 400));
    game.Press(static_cast<std::size_t>(player), static_cast<Action>(action));

    const SpritePlayer& red = game.GetPlayers()[0];
    const SpritePlayer& blue = game.GetPlayers()[1];
    QCOMPARE(QPointF(red.m_dx, red.m_dy), red_speed);
    QCOMPARE_EXACT(red.m_angle, red_angle);
    QCOMPARE(QPointF(blue.m_dx, blue.m_dy), blue_speed);
    QCOMPARE_EXACT(blue.m_angle, blue_angle);

    // There is no third player to press for.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, game.Press(2, static_cast<Action>(action)));
}

QTEST_APPLESS_MAIN(TstGame)
#include "tst_game.moc"
