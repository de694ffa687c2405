// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "action.h"
#include "arena.h"
#include "exactcompare.h"
#include "game.h"

#include <QList>
#include <QPointF>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace tamo::qbbl;

namespace {

ArenaSettings MakeSettings(int width, int height, double friction)
{
    ArenaSettings settings;
    settings.screen_width = width;
    settings.screen_height = height;
    settings.n_balls = BallCount::one;
    settings.friction = friction;
    return settings;
}

// Both players at rest, facing straight up, far from each other and from the ball.
std::vector<SpritePlayer> UprightPlayers()
{
    return {SpritePlayer(100, 100, 0, 32, 255, 0, 0), SpritePlayer(400, 100, 0, 32, 0, 0, 255)};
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
    return Game(MakeSettings(640, 400, 1.0), UprightPlayers(),
                OneBall(ball_x, ball_y, ball_dx, ball_dy), Posts(640, 400));
}

// Two players and two balls in a crowd, with an obstacle in the way, friction 0.9: what a
// frame leaves depends on the order in which it moves the sprites and resolves the pairs and
// the obstacles.
Game Crowd()
{
    std::vector<SpritePlayer> players{SpritePlayer(100, 100, 0, 32, 255, 0, 0),
                                      SpritePlayer(125, 100, 0, 32, 0, 0, 255)};
    players[0].SetSpeed(1, 0.5);
    std::vector<SpriteBall> balls{SpriteBall(150, 100, 32, 0, 255, 0),
                                  SpriteBall(170, 120, 32, 0, 255, 0)};
    balls[0].SetSpeed(2, 0);
    balls[1].SetSpeed(0, -1);
    std::vector<SpriteNonMoving> obstacles = Posts(640, 400);
    obstacles.emplace_back(182, 100, 32, 255, 255, 255);
    obstacles.emplace_back(150, 130, 32, 255, 255, 255);
    return Game(MakeSettings(640, 400, 0.9), players, balls, obstacles);
}

// The menu's match with two balls and two obstacles, no friction, and busy players: red pushes
// every third frame and turns every seventh, blue pushes every second and turns every
// eleventh, each before the frame.
void PlayBusyKeys(Game& game, int from_frame, int to_frame)
{
    for (int frame = from_frame; frame <= to_frame; ++frame) {
        if (frame % 3 == 0) {
            game.Press(0, Action::accelerate);
        }
        if (frame % 7 == 0) {
            game.Press(0, Action::turn);
        }
        if (frame % 2 == 0) {
            game.Press(1, Action::accelerate);
        }
        if (frame % 11 == 0) {
            game.Press(1, Action::turn);
        }
        game.Tick();
    }
}

Game BusyMatch()
{
    ArenaSettings settings = DefaultArena();
    settings.n_balls = BallCount::two;
    settings.n_obstacles = ObstacleCount::two;
    return MakeGame(settings);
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
        return MakeGame(3, 4, -6, -8);
    }
    if (name == QLatin1String("beyond the wall, moving away")) {
        return MakeGame(-5, 50, 1, 0);
    }
    if (name == QLatin1String("player runs into the ball")) {
        std::vector<SpritePlayer> players = UprightPlayers();
        players[0].SetSpeed(4, 0);
        return Game(MakeSettings(640, 400, 0.5), players, OneBall(134, 100, 0, 0), Posts(640, 400));
    }
    if (name == QLatin1String("players meet")) {
        std::vector<SpritePlayer> players{SpritePlayer(100, 300, 0, 32, 255, 0, 0),
                                          SpritePlayer(134, 300, 0, 32, 0, 0, 255)};
        players[0].SetSpeed(3, 0);
        players[1].SetSpeed(-2, 0);
        return Game(MakeSettings(640, 400, 1.0), players, OneBall(304, 100, 0, 0), Posts(640, 400));
    }
    if (name == QLatin1String("ball onto an obstacle")) {
        std::vector<SpriteNonMoving> obstacles = Posts(640, 400);
        obstacles.emplace_back(200, 200, 32, 255, 255, 255);
        return Game(MakeSettings(640, 400, 1.0), UprightPlayers(), OneBall(200, 168, 0, 2),
                    obstacles);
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
    void hashSeesEveryChange_data();
    void hashSeesEveryChange();
    void goals_data();
    void goals();
    void pinnedFrames_data();
    void pinnedFrames();
    void ballHitWhereItIsMet();
    void bounceInOpenField_data();
    void bounceInOpenField();
    void goalsCountedOnce_data();
    void goalsCountedOnce();
    void press_data();
    void press();
    void events_data();
    void events();
    void eventsAreTheLastFramesOnly();
    void leavesWhatItIsInside_data();
    void leavesWhatItIsInside();
    void fastDiscBounces_data();
    void fastDiscBounces();
    void fastFrameMeetsTheWalls_data();
    void fastFrameMeetsTheWalls();
    void contactsInOneFrame_data();
    void contactsInOneFrame();
    void fastDiscsNeverInside_data();
    void fastDiscsNeverInside();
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
    const Game game(MakeSettings(width, height, friction), UprightPlayers(),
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
    QTest::addColumn<int>("n_players");
    QTest::addColumn<int>("n_obstacles");
    QTest::addColumn<QString>("complaint"); // empty: the match is built

    QTest::newRow("the menu's shape") << 2 << 4 << QString();
    QTest::newRow("no players") << 0 << 2 << QString();
    QTest::newRow("one post") << 2 << 1 << QStringLiteral("two posts of the left goal");
    QTest::newRow("no obstacles") << 2 << 0 << QStringLiteral("got 0 obstacles");
}

void TstGame::sizesAreChecked()
{
    QFETCH(int, n_players);
    QFETCH(int, n_obstacles);
    QFETCH(QString, complaint);

    std::vector<SpritePlayer> players = UprightPlayers();
    players.resize(static_cast<std::size_t>(n_players), players.front());
    std::vector<SpriteNonMoving> obstacles = Posts(640, 400);
    obstacles.resize(static_cast<std::size_t>(n_obstacles), obstacles.front());

    try {
        Game game(MakeSettings(640, 400, 1.0), players, OneBall(304, 184, 0, 0), obstacles);
        QVERIFY2(complaint.isEmpty(), qPrintable("built, expected: " + complaint));
        // A built match plays and takes its players' presses.
        for (std::size_t player = 0; player != players.size(); ++player) {
            game.Press(player, Action::accelerate);
        }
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
    Game wide(MakeSettings(640, 400, 1.0), UprightPlayers(), OneBall(1, 200, -3, 0),
              Posts(640, 400));
    // ...and another into the right wall of a narrow one with friction, above its band
    // (60 to 180).
    const ArenaSettings narrow_settings = MakeSettings(320, 240, 0.5);
    Game narrow(narrow_settings, CreatePlayers(narrow_settings), OneBall(286, 20, 4, 0),
                Posts(320, 240));

    wide.Tick();
    narrow.Tick();
    QCOMPARE(wide.GetScore(), std::make_pair(0, 1));
    QCOMPARE(narrow.GetScore(), std::make_pair(0, 0));
    // Its own right wall, 320 - 32, met half way through the frame: back 2 from there.
    QCOMPARE_NEAR(narrow.GetBalls()[0].m_x, 286.0, 1e-12);
    QCOMPARE_EXACT(narrow.GetBalls()[0].m_dx, -2.0); // its own friction
    QCOMPARE_EXACT(wide.GetBalls()[0].m_dx, 3.0);

    // Building a third match restarts nobody's score.
    const Game third = MakeGame(304, 184, 0, 0);
    QCOMPARE(third.GetScore(), std::make_pair(0, 0));
    QCOMPARE(wide.GetScore(), std::make_pair(0, 1));
    wide.Tick();
    QCOMPARE_NEAR(wide.GetBalls()[0].m_x, 5.0, 1e-12);
}

void TstGame::copyIsAnIndependentMatch()
{
    Game game = MakeGame(1, 200, -3, 0);
    Game copy(game);
    copy.Press(0, Action::accelerate);
    copy.Press(1, Action::turn);
    copy.Tick();

    QCOMPARE(copy.GetScore(), std::make_pair(0, 1));
    QCOMPARE_EXACT(copy.GetPlayers()[0].m_y, 99.0);
    QCOMPARE(copy.GetPlayers()[1].GetHeading(), 1);
    QCOMPARE(game.GetScore(), std::make_pair(0, 0));
    QCOMPARE_EXACT(game.GetBalls()[0].m_x, 1.0);
    QCOMPARE_EXACT(game.GetPlayers()[0].m_y, 100.0);
    QCOMPARE_EXACT(game.GetPlayers()[0].m_dy, 0.0);
    QCOMPARE(game.GetPlayers()[1].GetHeading(), 0);

    // Played on, the original goes where the copy went, and a copy assigned over another
    // match takes its score too.
    game.Press(0, Action::accelerate);
    game.Press(1, Action::turn);
    game.Tick();
    QCOMPARE(State(game), State(copy));
    Game other = MakeGame(304, 184, 0, 0);
    other = copy;
    QCOMPARE(other.GetScore(), std::make_pair(0, 1));
}

void TstGame::hashSeesEveryChange_data()
{
    QTest::addColumn<QString>("change");

    for (const char* change :
         {"a player's x by one bit", "a player's speed by one bit", "a player's heading",
          "a ball's y by one bit", "a ball's speed, 0 to -0", "a ball's size", "an obstacle's x",
          "the friction", "the score", "one ball more", "the same frame played"}) {
        QTest::newRow(change) << QString::fromLatin1(change);
    }
}

// The state hash sees a change of any value the next frames depend on, to the last bit, and
// only such changes: a copy, or the same match built again, hashes alike.
void TstGame::hashSeesEveryChange()
{
    QFETCH(QString, change);

    std::vector<SpritePlayer> players = UprightPlayers();
    std::vector<SpriteBall> balls = OneBall(304, 184, 1.5, 0.0);
    std::vector<SpriteNonMoving> obstacles = Posts(640, 400);
    ArenaSettings settings = MakeSettings(640, 400, 1.0);
    const Game original(settings, players, balls, obstacles);
    QCOMPARE(Game(original).Hash(), original.Hash());
    QCOMPARE(Game(settings, players, balls, obstacles).Hash(), original.Hash());

    const auto next = [](double value) { return std::nextafter(value, 1e9); };
    if (change == QLatin1String("a player's x by one bit")) {
        players[1].m_x = next(players[1].m_x);
    } else if (change == QLatin1String("a player's speed by one bit")) {
        players[0].m_dy = next(players[0].m_dy);
    } else if (change == QLatin1String("a player's heading")) {
        players[0].Turn();
    } else if (change == QLatin1String("a ball's y by one bit")) {
        balls[0].m_y = next(balls[0].m_y);
    } else if (change == QLatin1String("a ball's speed, 0 to -0")) {
        balls[0].m_dy = -0.0;
    } else if (change == QLatin1String("a ball's size")) {
        balls[0].m_size = 31;
    } else if (change == QLatin1String("an obstacle's x")) {
        obstacles[3].m_x = next(obstacles[3].m_x);
    } else if (change == QLatin1String("the friction")) {
        settings.friction = 0.999;
    } else if (change == QLatin1String("one ball more")) {
        balls.emplace_back(100, 300, 32, 0, 255, 0);
    }
    const Game changed(settings, players, balls, obstacles);
    if (change == QLatin1String("the score")) {
        // The ball goes into the left goal; a match built with the discs as they then are,
        // but no goal, differs in the score alone.
        Game scored(settings, players, OneBall(1, 200, -3, 0), obstacles);
        scored.Tick();
        QCOMPARE(scored.GetScore(), std::make_pair(0, 1));
        const Game without_goal(settings, scored.GetPlayers(), scored.GetBalls(), obstacles);
        QCOMPARE(State(without_goal), State(scored));
        QVERIFY(without_goal.Hash() != scored.Hash());
        return;
    }
    if (change == QLatin1String("the same frame played")) {
        Game played = original;
        played.Tick();
        QVERIFY(played.Hash() != original.Hash());
        Game again = original;
        again.Tick();
        QCOMPARE(again.Hash(), played.Hash());
        return;
    }
    QVERIFY(changed.Hash() != original.Hash());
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
    Game game(MakeSettings(640, 400, 1.0), UprightPlayers(),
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

    // Canaries: this build's exact bits, which every machine now gives (the model uses only
    // + - * / and sqrt, without contraction). Any change to how a frame is computed changes
    // them, however small; they are then regenerated, and the invariants below say whether
    // the change is sound. The busy match has discs faster than their radius a frame, frames
    // of several contacts, and goals; the crowd starts with discs inside each other and
    // parting.
    QTest::newRow("busy keys, 1000 frames")
        << QStringLiteral("busy") << 1000
        << QList<double>{218.66099837868123,  298.77870444548392,  -2.3186298686437556,
                         -1.1751498943000667, 518.18474582580632,  249.62586093042512,
                         4.9785214054457745,  -6.9650988995891048, 596.65438989041593,
                         366.25358992571074,  -23.881383475679531, -35.242497378650604,
                         140.02872967567851,  140.42358863103266,  -1.3598146855777884,
                         -7.928697251849437}
        << 9 << 8;
    QTest::newRow("crowd, 10 frames") << QStringLiteral("crowd") << 10
                                      << QList<double>{93.486784400999994,
                                                       103.2566077995,
                                                       -0.34867844010000015,
                                                       0.17433922005000008,
                                                       121.7433922005,
                                                       100,
                                                       -0.1743392200500001,
                                                       0,
                                                       150,
                                                       90.230176601499991,
                                                       0,
                                                       -0.52301766015000006,
                                                       177.4710414223824,
                                                       127.08791109302942,
                                                       0.39995468129117656,
                                                       0.37944418481470593}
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

void TstGame::ballHitWhereItIsMet()
{
    // Red at (100, 100) runs at 4 a frame into the ball at rest at (134, 100): they meet half
    // way through the frame, where red hands the ball all of its speed and stops; the ball
    // goes on for the rest of the frame. The friction halves the speeds once, at its end.
    std::vector<SpritePlayer> players = UprightPlayers();
    players[0].SetSpeed(4, 0);
    std::vector<SpriteNonMoving> posts = Posts(640, 400);
    Game game(MakeSettings(640, 400, 0.5), players, OneBall(134, 100, 0, 0), posts);
    game.Tick();

    const SpriteBall& ball = game.GetBalls()[0];
    QCOMPARE_EXACT(ball.m_x, 136.0);
    QCOMPARE_EXACT(ball.m_dx, 2.0);
    const SpritePlayer& red = game.GetPlayers()[0];
    QCOMPARE_EXACT(red.m_x, 102.0);
    QCOMPARE_EXACT(red.m_dx, 0.0);
    QCOMPARE(game.GetEvents().size(), 1u);
    QCOMPARE_EXACT(game.GetEvents()[0].at, 0.5);
}

void TstGame::bounceInOpenField_data()
{
    QTest::addColumn<QString>("target"); // "ball" or "player", 100 pixels right of the ball
    QTest::addColumn<QPointF>("speed");
    QTest::addColumn<double>("offset"); // of the target below the ball
    QTest::addColumn<QPointF>("target_speed");

    QTest::newRow("head-on into a ball at rest")
        << QStringLiteral("ball") << QPointF(3, 0) << 0.0 << QPointF(0, 0);
    QTest::newRow("glancing from above")
        << QStringLiteral("ball") << QPointF(3, 0) << 20.0 << QPointF(0, 0);
    QTest::newRow("glancing from below, at a slant")
        << QStringLiteral("ball") << QPointF(2.5, -1.5) << -50.0 << QPointF(0, 0);
    QTest::newRow("fast and glancing: faster than its radius a frame")
        << QStringLiteral("ball") << QPointF(40, 0) << 15.0 << QPointF(0, 0);
    QTest::newRow("into a player at rest")
        << QStringLiteral("player") << QPointF(5, 0) << -10.0 << QPointF(0, 0);
    QTest::newRow("both moving") << QStringLiteral("ball") << QPointF(3, 0.5) << 10.0
                                 << QPointF(-2, 1);
}

// Two discs meet far from everything else, with no friction: momentum is kept across the
// bounce, and a target at rest takes the ball's speed along the line of the centres while the
// ball keeps its part across that line. Only what a frame must give, whatever the order and
// the means of finding the contact within it.
void TstGame::bounceInOpenField()
{
    QFETCH(QString, target);
    QFETCH(QPointF, speed);
    QFETCH(double, offset);
    QFETCH(QPointF, target_speed);

    const ArenaSettings settings = MakeSettings(2400, 2400, 1.0);
    std::vector<SpritePlayer> players = UprightPlayers();
    std::vector<SpriteBall> balls = OneBall(1000, 1200, speed.x(), speed.y());
    SpriteMoving* target_start = nullptr;
    if (target == QLatin1String("ball")) {
        balls.emplace_back(1100, 1200 + offset, 32, 0, 255, 0);
        target_start = &balls.back();
    } else {
        players[1].m_x = 1100;
        players[1].m_y = 1200 + offset;
        target_start = &players[1];
    }
    target_start->SetSpeed(target_speed.x(), target_speed.y());
    Game game(settings, players, balls, CreateObstacles(settings));
    const SpriteMoving& ball = game.GetBalls()[0];
    const SpriteMoving& hit = target == QLatin1String("ball")
                                  ? static_cast<const SpriteMoving&>(game.GetBalls()[1])
                                  : game.GetPlayers()[1];

    const auto momentum = [&game] {
        QPointF sum;
        const auto add = [&sum](const SpriteMoving& sprite) {
            sum += QPointF(sprite.m_dx, sprite.m_dy);
        };
        std::for_each(game.GetPlayers().begin(), game.GetPlayers().end(), add);
        std::for_each(game.GetBalls().begin(), game.GetBalls().end(), add);
        return sum;
    };
    const QPointF before = momentum();
    bool met = false;
    for (int frame = 0; frame != 100 && !met; ++frame) {
        game.Tick();
        for (const FrameEvent& event : game.GetEvents()) {
            QVERIFY2(event.kind == FrameEvent::Kind::discs_met,
                     qPrintable(Describe(game.GetEvents()).join(", ")));
            met = true;
        }
    }
    QVERIFY(met);

    const double tolerance = 1e-12 * (1.0 + std::abs(speed.x()) + std::abs(speed.y()));
    const QPointF after = momentum();
    QCOMPARE_NEAR(after.x(), before.x(), tolerance);
    QCOMPARE_NEAR(after.y(), before.y(), tolerance);
    if (!target_speed.isNull()) {
        return;
    }
    // A target at rest moves off along the line of the centres at the contact.
    const double hit_speed = std::hypot(hit.m_dx, hit.m_dy);
    QVERIFY(hit_speed > 0.0);
    const QPointF n(hit.m_dx / hit_speed, hit.m_dy / hit_speed);
    const QPointF t(-n.y(), n.x());
    const auto dot = [](QPointF u, QPointF v) { return u.x() * v.x() + u.y() * v.y(); };
    const QPointF ball_after(ball.m_dx, ball.m_dy);
    QCOMPARE_NEAR(dot(ball_after, t), dot(speed, t), tolerance);
    // All of the ball's part along the line went over, and none came back.
    QVERIFY2(dot(speed, n) > 0.0, "the ball did not close in along the line it was hit on");
    QVERIFY2(
        hit_speed >= dot(speed, n) - tolerance,
        qPrintable(QStringLiteral("the target took %1 of %2").arg(hit_speed).arg(dot(speed, n))));
    QVERIFY2(dot(ball_after, n) <= tolerance,
             qPrintable(QStringLiteral("the ball kept %1 along the line").arg(dot(ball_after, n))));
}

void TstGame::goalsCountedOnce_data()
{
    QTest::addColumn<BallCount>("n_balls");
    QTest::addColumn<ObstacleCount>("n_obstacles");
    QTest::addColumn<double>("friction");
    QTest::addColumn<int>("formation");

    const int inward = int(Formation::circle_inward);
    QTest::newRow("default arena")
        << BallCount::one << ObstacleCount::none << no_friction << inward;
    QTest::newRow("two balls and obstacles")
        << BallCount::two << ObstacleCount::two << no_friction << inward;
    QTest::newRow("friction Low") << BallCount::one << ObstacleCount::none << low_friction
                                  << inward;
}

// In long busy play, fast balls included, every goal shows as one event of its frame, by a
// ball, and raises that side's score by exactly one: a score never moves without an event,
// and an event never counts twice. (A ball may score twice in a frame: kicked back through
// the mouth it has just crossed.)
void TstGame::goalsCountedOnce()
{
    QFETCH(BallCount, n_balls);
    QFETCH(ObstacleCount, n_obstacles);
    QFETCH(double, friction);
    QFETCH(int, formation);

    ArenaSettings settings = DefaultArena();
    settings.n_balls = n_balls;
    settings.n_obstacles = n_obstacles;
    settings.friction = friction;
    settings.formation = static_cast<Formation>(formation);
    Game game = MakeGame(settings);

    constexpr int frames = 20000;
    int goals = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        const std::pair<int, int> before = game.GetScore();
        PlayBusyKeys(game, frame, frame);
        int red = 0;
        int blue = 0;
        for (const FrameEvent& event : game.GetEvents()) {
            const bool goal = event.kind == FrameEvent::Kind::goal_red ||
                              event.kind == FrameEvent::Kind::goal_blue;
            QVERIFY(!goal || event.first.kind == DiscKind::ball);
            red += event.kind == FrameEvent::Kind::goal_red ? 1 : 0;
            blue += event.kind == FrameEvent::Kind::goal_blue ? 1 : 0;
        }
        const std::pair<int, int> after = game.GetScore();
        QVERIFY2(after.first - before.first == red && after.second - before.second == blue,
                 qPrintable(QStringLiteral("frame %1: score %2:%3 to %4:%5, goal events %6:%7")
                                .arg(frame)
                                .arg(before.first)
                                .arg(before.second)
                                .arg(after.first)
                                .arg(after.second)
                                .arg(red)
                                .arg(blue)));
        goals += red + blue;
    }
    // The keys keep the balls moving: the check saw goals.
    QVERIFY2(goals > 0, "no goals in the whole run");
}

void TstGame::press_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("action");
    QTest::addColumn<QPointF>("red_speed");
    QTest::addColumn<int>("red_heading");
    QTest::addColumn<QPointF>("blue_speed");
    QTest::addColumn<int>("blue_heading");

    QTest::newRow("red pushes") << 0 << int(Action::accelerate) << QPointF(0, -1) << 0
                                << QPointF(0, 0) << 0;
    QTest::newRow("red turns") << 0 << int(Action::turn) << QPointF(0, 0) << 1 << QPointF(0, 0)
                               << 0;
    QTest::newRow("blue pushes") << 1 << int(Action::accelerate) << QPointF(0, 0) << 0
                                 << QPointF(0, -1) << 0;
    QTest::newRow("blue turns") << 1 << int(Action::turn) << QPointF(0, 0) << 0 << QPointF(0, 0)
                                << 1;
}

// A press reaches the player named, and no other.
void TstGame::press()
{
    QFETCH(int, player);
    QFETCH(int, action);
    QFETCH(QPointF, red_speed);
    QFETCH(int, red_heading);
    QFETCH(QPointF, blue_speed);
    QFETCH(int, blue_heading);

    Game game(MakeSettings(640, 400, 1.0), UprightPlayers(), OneBall(304, 184, 0, 0),
              Posts(640, 400));
    game.Press(Control{static_cast<std::size_t>(player), static_cast<Action>(action)});

    const SpritePlayer& red = game.GetPlayers()[0];
    const SpritePlayer& blue = game.GetPlayers()[1];
    QCOMPARE(QPointF(red.m_dx, red.m_dy), red_speed);
    QCOMPARE(red.GetHeading(), red_heading);
    QCOMPARE(QPointF(blue.m_dx, blue.m_dy), blue_speed);
    QCOMPARE(blue.GetHeading(), blue_heading);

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
    // Both walls half way through the frame.
    QTest::newRow("two walls at once: one bounce")
        << QStringLiteral("top-left corner") << QStringList{"wall ball0 20"};
    QTest::newRow("beyond a wall, already moving away: no bounce")
        << QStringLiteral("beyond the wall, moving away") << QStringList{};
    // Red meets the ball half way through the frame and hands it all of its speed of 4.
    QTest::newRow("a player runs into the ball")
        << QStringLiteral("player runs into the ball") << QStringList{"met ball0 player0 4"};
    // They meet at 100.6 and 132.6; blue's speed along the line goes from -2 to 3.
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
    // Two balls 8 pixels into each other, parting at 1 a frame each: they part at their own
    // speeds, as nothing but a start can set them inside each other.
    QTest::newRow("two balls parting")
        << QPointF(300, 200) << QPointF(-1, 0) << true << 3 << QPointF(-1, 0);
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
    Game game(MakeSettings(640, 400, 1.0), UprightPlayers(), balls, Posts(640, 400));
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
    Game game(settings, players, balls, obstacles);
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

void TstGame::fastFrameMeetsTheWalls_data()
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

// A frame of a disc faster than its radius: the walls where it meets them, one goal, and the
// friction once at the frame's end.
void TstGame::fastFrameMeetsTheWalls()
{
    QFETCH(QPointF, position);
    QFETCH(QPointF, speed);
    QFETCH(double, friction);
    QFETCH(QPointF, expected_speed);
    QFETCH(QStringList, expected_events);

    std::vector<SpritePlayer> players{SpritePlayer(100, 300, 0, 32, 255, 0, 0),
                                      SpritePlayer(500, 300, 0, 32, 0, 0, 255)};
    Game game(MakeSettings(640, 400, friction), players,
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

void TstGame::contactsInOneFrame_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QStringList>("expected_events"); // each with its moment in the frame
    QTest::addColumn<QList<double>>("expected");      // x and dx of red, blue, then the balls

    // On one line at y 100, no friction. Red runs into a ball that touches another: the first
    // ball passes the speed on at once and stays.
    QTest::newRow("a row of balls")
        << QStringLiteral("row")
        << QStringList{"met ball0 player0 4 at 0.5", "met ball1 ball0 4 at 0.5"}
        << QList<double>{102, 0, 400, 0, 134, 0, 168, 4};
    // A ball between the two players as they run at each other: three contacts in one frame.
    QTest::newRow("a ball squeezed between the players")
        << QStringLiteral("squeeze")
        << QStringList{"met ball0 player0 8 at 0.5", "met ball0 player1 16 at 0.75",
                       "met ball0 player0 8 at 1"}
        << QList<double>{104, -8, 172, 8, 136, 0};
}

// A frame holds as many contacts as happen in it, each where it happens.
void TstGame::contactsInOneFrame()
{
    QFETCH(QString, situation);
    QFETCH(QStringList, expected_events);
    QFETCH(QList<double>, expected);

    std::vector<SpritePlayer> players = UprightPlayers();
    std::vector<SpriteBall> balls;
    if (situation == QLatin1String("row")) {
        players[0].SetSpeed(4, 0);
        balls = OneBall(134, 100, 0, 0);
        balls.emplace_back(166, 100, 32, 0, 255, 0);
    } else {
        players[0].SetSpeed(8, 0);
        players[1].m_x = 176;
        players[1].SetSpeed(-8, 0);
        balls = OneBall(136, 100, 0, 0);
    }
    Game game(MakeSettings(640, 400, 1.0), players, balls, Posts(640, 400));
    game.Tick();

    QStringList events = Describe(game.GetEvents());
    for (qsizetype i = 0; i != events.size(); ++i) {
        events[i] += " at " + QString::number(game.GetEvents()[static_cast<std::size_t>(i)].at);
    }
    QCOMPARE(events, expected_events);
    QList<double> actual;
    for (const SpritePlayer& player : game.GetPlayers()) {
        actual << player.m_x << player.m_dx;
    }
    for (const SpriteBall& ball : game.GetBalls()) {
        actual << ball.m_x << ball.m_dx;
    }
    QCOMPARE(actual, expected);
}

void TstGame::fastDiscsNeverInside_data()
{
    QTest::addColumn<QPointF>("ball_speed");
    QTest::addColumn<QPointF>("red_speed");
    QTest::addColumn<bool>("obstacles");

    // Into the goal mouth's upper post and the wall beside it, into the crowd of the two
    // free obstacles and the other ball, and everything at once.
    QTest::newRow("ball into the left post's corner, 500 px a frame")
        << QPointF(-480, -140) << QPointF(0, 0) << false;
    QTest::newRow("ball round the obstacles, 300 px a frame")
        << QPointF(-290, 75) << QPointF(0, 0) << true;
    QTest::newRow("ball and red, 700 and 400 px a frame")
        << QPointF(650, -260) << QPointF(-390, 90) << true;
    QTest::newRow("ball and red, slow") << QPointF(3, 7) << QPointF(-5, -2) << true;
}

// However fast the discs go, at no frame's end is one inside another by more than rounding,
// and every disc stays within the walls.
void TstGame::fastDiscsNeverInside()
{
    QFETCH(QPointF, ball_speed);
    QFETCH(QPointF, red_speed);
    QFETCH(bool, obstacles);

    ArenaSettings settings = DefaultArena();
    settings.n_balls = BallCount::two;
    settings.n_obstacles = obstacles ? ObstacleCount::two : ObstacleCount::none;
    settings.friction = no_friction;
    std::vector<SpritePlayer> players = CreatePlayers(settings);
    players[0].SetSpeed(red_speed.x(), red_speed.y());
    std::vector<SpriteBall> balls = CreateBalls(settings);
    balls[0].SetSpeed(ball_speed.x(), ball_speed.y());
    Game game(settings, players, balls, CreateObstacles(settings));

    constexpr double rounding = 1e-9;
    int contacts = 0;
    for (int frame = 1; frame <= 200; ++frame) {
        game.Tick();
        contacts += static_cast<int>(game.GetEvents().size());
        std::vector<const Sprite*> discs;
        std::vector<const SpriteMoving*> moving;
        for (const auto& sprite : game.GetPlayers()) {
            moving.push_back(&sprite);
        }
        for (const auto& sprite : game.GetBalls()) {
            moving.push_back(&sprite);
        }
        for (const SpriteMoving* sprite : moving) {
            QVERIFY(sprite->m_x >= 0.0 && sprite->m_x <= 608.0);
            QVERIFY(sprite->m_y >= 0.0 && sprite->m_y <= 368.0);
            discs.push_back(sprite);
        }
        for (const auto& obstacle : game.GetObstacles()) {
            discs.push_back(&obstacle);
        }
        for (std::size_t i = 0; i != moving.size(); ++i) {
            for (std::size_t j = i + 1; j != discs.size(); ++j) {
                const double x = discs[j]->m_x - discs[i]->m_x;
                const double y = discs[j]->m_y - discs[i]->m_y;
                QVERIFY2(std::sqrt(x * x + y * y) > 32.0 - rounding,
                         qPrintable(QStringLiteral("frame %1: discs %2 and %3 inside each other")
                                        .arg(frame)
                                        .arg(i)
                                        .arg(j)));
            }
        }
    }
    // They did meet things on the way.
    QVERIFY(contacts > 10);
}

QTEST_APPLESS_MAIN(TstGame)
#include "tst_game.moc"
