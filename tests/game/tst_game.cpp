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
    ArenaSettings settings = DefaultArena();
    settings.n_balls = 2;
    settings.n_obstacles = 2;
    return MakeGame(settings, DefaultControls());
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

QString Describe(Disc disc)
{
    switch (disc.kind) {
    case DiscKind::player:
        return QStringLiteral("player%1").arg(disc.index);
    case DiscKind::ball:
        return QStringLiteral("ball%1").arg(disc.index);
    case DiscKind::obstacle:
        return QStringLiteral("obstacle%1").arg(disc.index);
    }
    return QStringLiteral("?");
}

// "kind first [second] impulse", the impulse to 12 significant digits.
QStringList Describe(const std::vector<FrameEvent>& events)
{
    QStringList lines;
    for (const FrameEvent& event : events) {
        const QString impulse = QString::number(event.impulse, 'g', 12);
        switch (event.kind) {
        case FrameEvent::Kind::discs_met:
            lines << "met " + Describe(event.first) + " " + Describe(event.second) + " " + impulse;
            break;
        case FrameEvent::Kind::obstacle:
            lines << "obstacle " + Describe(event.first) + " " + Describe(event.second) + " " +
                         impulse;
            break;
        case FrameEvent::Kind::wall:
            lines << "wall " + Describe(event.first) + " " + impulse;
            break;
        case FrameEvent::Kind::goal_red:
            lines << "goal_red " + Describe(event.first);
            break;
        case FrameEvent::Kind::goal_blue:
            lines << "goal_blue " + Describe(event.first);
            break;
        }
        if (event.kind != FrameEvent::Kind::discs_met && event.kind != FrameEvent::Kind::obstacle &&
            !(event.second == event.first)) {
            lines.last() += " (second disc differs)";
        }
    }
    return lines;
}

// Small scripted situations in 640 by 400, no friction unless said: the players stand
// upright at (100, 100) and (400, 100) unless the situation moves them.
Game Situation(const QString& name)
{
    if (name == QLatin1String("nothing")) {
        return MakeGame(304, 184, 1, 0);
    }
    if (name == QLatin1String("left goal")) {
        return MakeGame(1, 200, -3, 0);
    }
    if (name == QLatin1String("right goal")) {
        return MakeGame(607, 200, 3, 0);
    }
    if (name == QLatin1String("top-left corner")) {
        return MakeGame(1, 1, -3, -4);
    }
    if (name == QLatin1String("beyond the wall, moving away")) {
        return MakeGame(-5, 50, 1, 0);
    }
    if (name == QLatin1String("player runs into the ball")) {
        std::vector<SpritePlayer> players = UprightPlayers();
        players[0].SetSpeed(4, 0);
        return Game(MakeSettings(640, 400, 0.5), DefaultControls(), players,
                    OneBall(134, 100, 0, 0), Posts(640, 400));
    }
    if (name == QLatin1String("players meet")) {
        std::vector<SpritePlayer> players{SpritePlayer(100, 300, 0.0, 32, 255, 0, 0),
                                          SpritePlayer(134, 300, 0.0, 32, 0, 0, 255)};
        players[0].SetSpeed(3, 0);
        players[1].SetSpeed(-2, 0);
        return Game(MakeSettings(640, 400, 1.0), DefaultControls(), players,
                    OneBall(304, 100, 0, 0), Posts(640, 400));
    }
    if (name == QLatin1String("ball onto an obstacle")) {
        std::vector<SpriteNonMoving> obstacles = Posts(640, 400);
        obstacles.emplace_back(200, 200, 32, 255, 255, 255);
        return Game(MakeSettings(640, 400, 1.0), DefaultControls(), UprightPlayers(),
                    OneBall(200, 168, 0, 2), obstacles);
    }
    return MakeGame(304, 184, 0, 0);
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
    void events_data();
    void events();
    void eventsAreTheLastFramesOnly();
    void leavesWhatItIsInside_data();
    void leavesWhatItIsInside();
    void fastDiscBounces_data();
    void fastDiscBounces();
    void fastFrameInSubSteps_data();
    void fastFrameInSubSteps();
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

    // Every disc of the busy match stays below 16 pixels a frame for its first 45 frames, which
    // hold bounces of approaching discs off each other, the walls and an obstacle: these rows
    // are the frames of one step as the game has always played them, to the last bit.
    QTest::newRow("busy keys, 22 frames")
        << QStringLiteral("busy") << 22
        << QList<double>{216.91166782300306,    200.54220364376081,  6.3291640157151496,
                         2.3813897456273123,    344.734817016546,    166.0216219074519,
                         -0.027148396828508226, -6.8537662950500176, 274.44466930209097,
                         180.96372553309303,    -13.555330697909046, -3.0362744669069732,
                         313.19694929602423,    197.03560312450767,  2.8761399969666348,
                         8.0359387957073167}
        << 0 << 0;
    QTest::newRow("busy keys, 45 frames")
        << QStringLiteral("busy") << 45
        << QList<double>{411.28506113105146,  336.48738954114555,  16.050949760110022,
                         -1.5281705102710119, 246.6118937994612,   60.289700703811171,
                         -7.5989448824580865, 11.410726545262277,  10.323261364491653,
                         192.41915821990384,  -1.3140249354654796, 13.828929511608674,
                         373.98711097778835,  363.30888620211908,  -5.3610582484683427,
                         3.3448249978263629}
        << 0 << 0;
    // From frame 46 on some frames are played in sub-steps.
    QTest::newRow("busy keys, 200 frames")
        << QStringLiteral("busy") << 200
        << QList<double>{155.02890736093639,  322.740699274289,    -13.932511571185019,
                         -5.0877925594373403, 258.55776463900452,  160.02654699001005,
                         0.36966258666843221, -18.973911382935867, 341.12204232908078,
                         341.7059675772627,   8.3595365685336738,  10.641893104103668,
                         506.07012705243915,  334.09241757577922,  -5.9958748792682917,
                         -1.9945636720130107}
        << 0 << 0;
    QTest::newRow("busy keys, 1000 frames") << QStringLiteral("busy") << 1000
                                            << QList<double>{510.15644250419996,
                                                             62.246183955667192,
                                                             -41.091682183421312,
                                                             -13.41713412130173,
                                                             327.84571375610705,
                                                             211.67219786816693,
                                                             -9.5815587462129805,
                                                             3.2092098186009794,
                                                             106.38385947348522,
                                                             38.885116589042276,
                                                             -1.4322848896818112,
                                                             11.665534976712683,
                                                             0,
                                                             134.22457051103532,
                                                             22.547151508662552,
                                                             2.3512271382626069}
                                            << 4 << 13;
    // The crowd starts with discs inside each other and parting.
    QTest::newRow("crowd, 1 frame")
        << QStringLiteral("crowd") << 1
        << QList<double>{97.013232480636546,  101.05180765665341,   -3.5880907674271136,
                         0.49662689098806645, 126.74403022861112,   99.771848047994339,
                         -2.8284635616770886, -0.11370986581703035, 165.62973697033888,
                         91.047094936417125,  3.8600180209435111,   -8.0888602211523519,
                         174.11783634020205,  127.11886813187482,   3.7060527061818318,
                         7.3069813186873391}
        << 0 << 0;
    QTest::newRow("crowd, 2 frames")
        << QStringLiteral("crowd") << 2
        << QList<double>{89.471732566824286,  102.04029203979223,   -3.5580682317466277,
                         0.44267174293568023, 122.09407691712541,   99.510906012680493,
                         -1.639340774827776,  -0.13250895254714104, 169.48975499128238,
                         82.95823471526478,   3.4740162188491599,   -7.2799741990371167,
                         177.82388904638387,  134.42584945056217,   3.3354474355636485,
                         6.5762831868186051}
        << 0 << 0;
    QTest::newRow("crowd, 3 frames")
        << QStringLiteral("crowd") << 3
        << QList<double>{85.913664335077655,  102.48296378272792,   -3.2022614085719652,
                         0.39840456864211221, 120.45473614229763,   99.378397060133352,
                         -1.4754066973449984, -0.11925805729242694, 172.96377121013154,
                         75.678260516227667,  3.1266145969642438,   -6.5519767791334056,
                         181.15933648194752,  141.00213263738078,   3.0019026920072838,
                         5.9186548681367448}
        << 0 << 0;
    QTest::newRow("crowd, 10 frames")
        << QStringLiteral("crowd") << 10
        << QList<double>{69.207367296454052,   104.56145276787542,   -1.5316317047096044,
                         0.19055567012735949,  112.75749366464115,   98.756224078239001,
                         -0.70568244957935111, -0.05704075910299021, 189.27541648754647,
                         41.496394548208542,   1.4954500692227477,   -3.1337901823314933,
                         196.82035588513298,   171.87993856275108,   1.435800751688739,
                         2.8308742755997147}
        << 0 << 0;
    QTest::newRow("crowd, 40 frames")
        << QStringLiteral("crowd") << 40
        << QList<double>{54.540326669494853,    106.3862307134229,      -0.064927642013684089,
                         0.008077875572608792,  105.99981613296923,     98.209996725681833,
                         -0.029914696412160581, -0.0024180238472733379, 203.59597857400283,
                         11.486942681098929,    0.063393860577104569,   -0.13284499562053312,
                         210.56971083285526,    198.9886409240064,      0.060865256916511797,
                         0.1200040394741856}
        << 0 << 0;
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

void TstGame::events_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nothing met") << QStringLiteral("nothing") << QStringList{};
    QTest::newRow("goal for blue: the goal line is a wall too")
        << QStringLiteral("left goal") << QStringList{"wall ball0 6", "goal_blue ball0"};
    QTest::newRow("goal for red") << QStringLiteral("right goal")
                                  << QStringList{"wall ball0 6", "goal_red ball0"};
    QTest::newRow("two walls at once: one bounce")
        << QStringLiteral("top-left corner") << QStringList{"wall ball0 10"};
    QTest::newRow("beyond a wall, already moving away: no bounce")
        << QStringLiteral("beyond the wall, moving away") << QStringList{};
    // Red moves to x 104 with speed 2 left after friction; the ball takes those 2.
    QTest::newRow("a player runs into the ball")
        << QStringLiteral("player runs into the ball") << QStringList{"met ball0 player0 2"};
    // Both move first, to 103 and 132; blue's speed along the line goes from -2 to 3.
    QTest::newRow("two players meet head-on")
        << QStringLiteral("players meet") << QStringList{"met player1 player0 5"};
    QTest::newRow("a ball onto an obstacle: the speed across the rim turns")
        << QStringLiteral("ball onto an obstacle") << QStringList{"obstacle ball0 obstacle4 4"};
}

void TstGame::events()
{
    QFETCH(QString, situation);
    QFETCH(QStringList, expected);

    Game game = Situation(situation);
    QCOMPARE(Describe(game.GetEvents()), QStringList{}); // nothing before the first frame
    game.Tick();
    QCOMPARE(Describe(game.GetEvents()), expected);
}

void TstGame::eventsAreTheLastFramesOnly()
{
    // The ball scores in the first frame and rolls freely in the second.
    Game game = MakeGame(1, 200, -3, 0);
    game.Tick();
    QCOMPARE(game.GetEvents().size(), 2u);
    game.Tick();
    QCOMPARE(Describe(game.GetEvents()), QStringList{});
    // A copy takes the events of its frame with it.
    game = MakeGame(1, 200, -3, 0);
    game.Tick();
    const Game copy = game;
    QCOMPARE(Describe(copy.GetEvents()), Describe(game.GetEvents()));
}

void TstGame::leavesWhatItIsInside_data()
{
    QTest::addColumn<QPointF>("ball");
    QTest::addColumn<QPointF>("speed");
    QTest::addColumn<bool>("second_ball"); // else the left goal's upper post at (0, 100)
    QTest::addColumn<int>("frames_inside");
    QTest::addColumn<QPointF>("speed_after");

    // 8 pixels deep in the post, moving out at 2 a frame: out after 4 frames, at its own
    // speed all the way (it used to be mirrored back in, frame after frame).
    QTest::newRow("ball in a post, moving out")
        << QPointF(0, 124) << QPointF(0, 2) << false << 3 << QPointF(0, 2);
    QTest::newRow("ball in a post, moving out at a slant")
        << QPointF(10, 122) << QPointF(1, 2) << false << 3 << QPointF(1, 2);
    // Two balls 8 pixels into each other, parting at 1 a frame each: the push of half the
    // overlap parts them in one frame.
    QTest::newRow("two balls parting")
        << QPointF(300, 200) << QPointF(-1, 0) << true << 0 << QPointF(-4, 0);
}

// A disc that is inside another and already leaving it gets out, instead of being turned back
// in by every bounce.
void TstGame::leavesWhatItIsInside()
{
    QFETCH(QPointF, ball);
    QFETCH(QPointF, speed);
    QFETCH(bool, second_ball);
    QFETCH(int, frames_inside);
    QFETCH(QPointF, speed_after);

    std::vector<SpriteBall> balls = OneBall(ball.x(), ball.y(), speed.x(), speed.y());
    if (second_ball) {
        balls.emplace_back(ball.x() + 24, ball.y(), 32, 0, 255, 0);
        balls.back().SetSpeed(-speed.x(), -speed.y());
    }
    Game game(MakeSettings(640, 400, 1.0), DefaultControls(), UprightPlayers(), balls,
              Posts(640, 400));
    const auto inside = [&game, second_ball] {
        const SpriteBall& first = game.GetBalls()[0];
        return second_ball ? first.Overlaps(game.GetBalls()[1])
                           : game.GetObstacles()[0].Overlaps(first);
    };
    QVERIFY(inside());

    int frames = 0;
    for (int i = 0; i != 50 && inside(); ++i) {
        game.Tick();
        frames += inside() ? 1 : 0;
    }
    QCOMPARE(frames, frames_inside);
    QVERIFY(!inside());
    const SpriteBall& first = game.GetBalls()[0];
    QCOMPARE_NEAR(first.m_dx, speed_after.x(), 1e-12);
    QCOMPARE_NEAR(first.m_dy, speed_after.y(), 1e-12);
}

void TstGame::fastDiscBounces_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("offset"); // of the target below the fast ball's line

    for (const char* target : {"post", "ball", "player"}) {
        for (double speed :
             {15.0, 17.0, 31.0, 33.0, 63.0, 64.0, 65.0, 100.0, 250.0, 499.0, 1000.0}) {
            for (double offset : {0.0, 20.0}) {
                QTest::addRow("%s, %g px a frame, %g below", target, speed, offset)
                    << QString::fromLatin1(target) << speed << offset;
            }
        }
    }
}

// There is no speed limit: a disc faster than the discs are wide must still meet whatever
// stands in its way, not pass through it between two frames.
void TstGame::fastDiscBounces()
{
    QFETCH(QString, target);
    QFETCH(double, speed);
    QFETCH(double, offset);

    // A long arena, no friction; the fast ball starts at x 100 heading right at the target,
    // which stands at x 1200.
    constexpr double target_x = 1200;
    const ArenaSettings settings = MakeSettings(2400, 400, 1.0);
    std::vector<SpritePlayer> players = UprightPlayers();
    std::vector<SpriteBall> balls = OneBall(100, 150, speed, 0);
    std::vector<SpriteNonMoving> obstacles = CreateObstacles(settings);
    if (target == QLatin1String("post")) {
        obstacles.emplace_back(target_x, 150 + offset, 32, 255, 255, 255);
    } else if (target == QLatin1String("ball")) {
        balls.emplace_back(target_x, 150 + offset, 32, 0, 255, 0);
    } else {
        players[1].m_x = target_x;
        players[1].m_y = 150 + offset;
    }
    Game game(settings, DefaultControls(), players, balls, obstacles);
    const auto target_position = [&game, &target]() -> const Sprite& {
        if (target == QLatin1String("post")) {
            return game.GetObstacles().back();
        }
        if (target == QLatin1String("ball")) {
            return game.GetBalls()[1];
        }
        return game.GetPlayers()[1];
    };

    // Frame by frame until they meet: never may the fast ball get past the target first.
    const int frames = static_cast<int>(2400 / speed) + 3;
    bool met = false;
    for (int i = 0; i != frames && !met; ++i) {
        game.Tick();
        for (const FrameEvent& event : game.GetEvents()) {
            met = met || ((event.kind == FrameEvent::Kind::discs_met ||
                           event.kind == FrameEvent::Kind::obstacle) &&
                          (event.first == Disc{DiscKind::ball, 0} ||
                           event.second == Disc{DiscKind::ball, 0}));
        }
        QVERIFY2(met || game.GetBalls()[0].m_x < target_position().m_x,
                 qPrintable(QStringLiteral("frame %1: the ball at x %2, the target at x %3")
                                .arg(i + 1)
                                .arg(game.GetBalls()[0].m_x)
                                .arg(target_position().m_x)));
    }
    QVERIFY(met);
    const SpriteBall& fast = game.GetBalls()[0];
    const double tolerance = 1e-9 * speed;
    if (offset != 0.0) {
        // A glancing hit turns the ball aside; going straight on, it would never have left
        // its line.
        QVERIFY(fast.m_dy != 0.0);
    } else if (target == QLatin1String("post")) {
        // Head-on, a post sends the ball straight back...
        QCOMPARE_NEAR(fast.m_dx, -speed, tolerance);
        QVERIFY(fast.m_x < target_x);
    } else {
        // ...and a ball or a player takes all of its speed (and in a frame of one step the
        // push apart on top).
        const SpriteMoving& hit = target == QLatin1String("ball")
                                      ? static_cast<const SpriteMoving&>(game.GetBalls()[1])
                                      : game.GetPlayers()[1];
        QVERIFY2(hit.m_dx >= speed - tolerance, qPrintable(QString::number(hit.m_dx)));
        QVERIFY2(fast.m_dx <= tolerance, qPrintable(QString::number(fast.m_dx)));
        QVERIFY(fast.m_x < hit.m_x);
    }
}

void TstGame::fastFrameInSubSteps_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPointF>("speed");
    QTest::addColumn<double>("friction");
    QTest::addColumn<QPointF>("expected_speed");
    QTest::addColumn<QStringList>("expected_events");

    // Far from every other disc, in 640 by 400 with the goal band from 100 to 300.
    QTest::newRow("free flight: friction once a frame")
        << QPointF(100, 184) << QPointF(40, 0) << 0.5 << QPointF(20, 0) << QStringList{};
    QTest::newRow("into the right wall") << QPointF(560, 50) << QPointF(100, 0) << 1.0
                                         << QPointF(-100, 0) << QStringList{"wall ball0 200"};
    QTest::newRow("through the left goal: one goal")
        << QPointF(200, 200) << QPointF(-250, 0) << 0.99 << QPointF(247.5, 0)
        << QStringList{"wall ball0 500", "goal_blue ball0"};
    QTest::newRow("through the bottom-right corner")
        << QPointF(550, 350) << QPointF(80, 60) << 1.0 << QPointF(-80, -60)
        << QStringList{"wall ball0 120", "wall ball0 160"};
}

// A frame of a disc faster than its radius, played in sub-steps: the walls, the goals and the
// friction as in a frame of one step.
void TstGame::fastFrameInSubSteps()
{
    QFETCH(QPointF, position);
    QFETCH(QPointF, speed);
    QFETCH(double, friction);
    QFETCH(QPointF, expected_speed);
    QFETCH(QStringList, expected_events);

    std::vector<SpritePlayer> players{SpritePlayer(100, 300, 0.0, 32, 255, 0, 0),
                                      SpritePlayer(500, 300, 0.0, 32, 0, 0, 255)};
    Game game(MakeSettings(640, 400, friction), DefaultControls(), players,
              OneBall(position.x(), position.y(), speed.x(), speed.y()), Posts(640, 400));
    game.Tick();

    const SpriteBall& ball = game.GetBalls()[0];
    QCOMPARE_NEAR(ball.m_dx, expected_speed.x(), 1e-9);
    QCOMPARE_NEAR(ball.m_dy, expected_speed.y(), 1e-9);
    QVERIFY(ball.m_x >= 0.0 && ball.m_x <= 608.0);
    QVERIFY(ball.m_y >= 0.0 && ball.m_y <= 368.0);
    QCOMPARE(Describe(game.GetEvents()), expected_events);
    if (expected_events.isEmpty()) {
        QCOMPARE_NEAR(ball.m_x, position.x() + speed.x(), 1e-9);
        QCOMPARE_NEAR(ball.m_y, position.y() + speed.y(), 1e-9);
    }
}

QTEST_APPLESS_MAIN(TstGame)
#include "tst_game.moc"
