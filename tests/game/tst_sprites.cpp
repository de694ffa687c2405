// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collision.h"
#include "exactcompare.h"
#include "sprite.h"

#include <QPointF>
#include <QTest>
#include <cmath>

using namespace tamo::qbbl;

namespace {

// The goal counters are not set here; the tests count on a new arena starting with both at 0.
Arena MakeArena(int width, int height, double friction, double goal_top, double goal_bottom)
{
    Arena arena;
    arena.width = width;
    arena.height = height;
    arena.friction = friction;
    arena.goal_top = goal_top;
    arena.goal_bottom = goal_bottom;
    return arena;
}

} // namespace

class TstSprites : public QObject
{
    Q_OBJECT

private slots:
    // As Qt Test pairs them, each _data slot fills the table for the slot of the same name, which
    // then runs once a row with fresh sprites.
    void ballMove_data();
    void ballMove();
    void playerMove_data();
    void playerMove();
    void frictionOverFrames_data();
    void frictionOverFrames();
    void accelerate_data();
    void accelerate();
    void turnIsClockwise_data();
    void turnIsClockwise();
};

// A row gives one frame: where the ball is, how fast it goes, and where and how fast it must be
// afterwards. The ball first moves by its full speed, then meets walls and goals, and friction
// scales the speed last: (2, -3) moves it from (100, 100) to (102, 97) and leaves (1, -1.5).
void TstSprites::ballMove_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPointF>("speed");
    QTest::addColumn<double>("goal_top");
    QTest::addColumn<double>("goal_bottom");
    QTest::addColumn<double>("friction");
    QTest::addColumn<QPointF>("expected_position");
    QTest::addColumn<QPointF>("expected_speed");
    QTest::addColumn<int>("goals_right");
    QTest::addColumn<int>("goals_left");

    // Arena 640 (or narrower) by 400, ball size 32: the right edge is at 608, the bottom at 368.
    QTest::newRow("open field") << 640 << QPointF(100, 100) << QPointF(2, -3) << 100.0 << 300.0
                                << 0.5 << QPointF(102, 97) << QPointF(1, -1.5) << 0 << 0;
    QTest::newRow("no friction") << 640 << QPointF(100, 100) << QPointF(2, -3) << 100.0 << 300.0
                                 << 1.0 << QPointF(102, 97) << QPointF(2, -3) << 0 << 0;
    // From -1 the ball gets to -3, past the edge, and is put back to 0. Its speed turns from -2 to
    // 2 and friction halves it to 1. A goal does not stop the bounce; it only counts one more on
    // that side.
    QTest::newRow("left goal from x -3")
        << 640 << QPointF(-1, 200) << QPointF(-2, 0) << 100.0 << 300.0 << 0.5 << QPointF(0, 200)
        << QPointF(1, 0) << 0 << 1;
    QTest::newRow("left wall just inside the band")
        << 640 << QPointF(-1, 100.5) << QPointF(-2, 0) << 100.0 << 300.0 << 0.5 << QPointF(0, 100.5)
        << QPointF(1, 0) << 0 << 1;
    QTest::newRow("left wall above the band")
        << 640 << QPointF(-1, 50) << QPointF(-2, 0) << 100.0 << 300.0 << 0.5 << QPointF(0, 50)
        << QPointF(1, 0) << 0 << 0;
    // The band is open at both ends: a ball at exactly 100 or 300 hits the post and does not
    // score, while 100.5 in the row above does.
    QTest::newRow("left wall on the top post")
        << 640 << QPointF(-1, 100) << QPointF(-2, 0) << 100.0 << 300.0 << 0.5 << QPointF(0, 100)
        << QPointF(1, 0) << 0 << 0;
    QTest::newRow("left wall on the bottom post")
        << 640 << QPointF(-1, 300) << QPointF(-2, 0) << 100.0 << 300.0 << 0.5 << QPointF(0, 300)
        << QPointF(1, 0) << 0 << 0;
    // 607 + 3 = 610 is past 608, so the ball is set to 608 and turned back, and the goal is
    // counted on the right side.
    QTest::newRow("right goal") << 640 << QPointF(607, 200) << QPointF(3, 0) << 100.0 << 300.0
                                << 0.5 << QPointF(608, 200) << QPointF(-1.5, 0) << 1 << 0;
    QTest::newRow("right wall on the top post")
        << 640 << QPointF(607, 100) << QPointF(3, 0) << 100.0 << 300.0 << 0.5 << QPointF(608, 100)
        << QPointF(-1.5, 0) << 0 << 0;
    // 606 + 2 = 608 only touches the edge. The wall acts on what is beyond it, so the speed keeps
    // its sign, 2 * 0.5 = 1, and there is no goal although the height is inside the band.
    QTest::newRow("exactly at the right edge")
        << 640 << QPointF(606, 200) << QPointF(2, 0) << 100.0 << 300.0 << 0.5 << QPointF(608, 200)
        << QPointF(1, 0) << 0 << 0;
    QTest::newRow("exactly at the bottom edge")
        << 640 << QPointF(100, 366) << QPointF(0, 2) << 100.0 << 300.0 << 0.5 << QPointF(100, 368)
        << QPointF(0, 1) << 0 << 0;
    QTest::newRow("top wall") << 640 << QPointF(100, 1) << QPointF(0, -3) << 100.0 << 300.0 << 0.5
                              << QPointF(100, 0) << QPointF(0, 1.5) << 0 << 0;
    QTest::newRow("bottom wall") << 640 << QPointF(100, 367) << QPointF(0, 3) << 100.0 << 300.0
                                 << 0.5 << QPointF(100, 368) << QPointF(0, -1.5) << 0 << 0;
    // -5 + 1 = -4 is still outside, so the ball is put on the edge, but its speed already points
    // inwards and keeps its sign. Simply turning it round would send the ball back at the wall.
    QTest::newRow("beyond the left wall, moving away")
        << 640 << QPointF(-5, 50) << QPointF(1, 0) << 100.0 << 300.0 << 0.5 << QPointF(0, 50)
        << QPointF(0.5, 0) << 0 << 0;
    QTest::newRow("beyond the bottom wall, moving away")
        << 640 << QPointF(100, 380) << QPointF(0, -2) << 100.0 << 300.0 << 0.5 << QPointF(100, 368)
        << QPointF(0, -1) << 0 << 0;
    // Both axes are handled in the same frame, each with its own wall, so the ball comes back
    // along both.
    QTest::newRow("through the top-left corner")
        << 640 << QPointF(1, 1) << QPointF(-3, -3) << 100.0 << 300.0 << 0.5 << QPointF(0, 0)
        << QPointF(1.5, 1.5) << 0 << 0;
    // The ball gets to height -2, inside the band from -5 to 0, and scores. After clamping it
    // would be at 0, on the post, and would not, so the goal test must come before the vertical
    // clamp.
    QTest::newRow("goal test sees the top edge before it is clamped")
        << 640 << QPointF(1, 1) << QPointF(-3, -3) << -5.0 << 0.0 << 0.5 << QPointF(0, 0)
        << QPointF(1.5, 1.5) << 0 << 1;
    QTest::newRow("inverted band never scores")
        << 640 << QPointF(-1, 200) << QPointF(-2, 0) << 300.0 << 100.0 << 0.5 << QPointF(0, 200)
        << QPointF(1, 0) << 0 << 0;
    // With width 20 the right edge is at 20 - 32 = -12, so x = 5 - 10 = -5 is beyond both walls.
    // The left is looked at first, and the ball ends at 0 with speed 10 * 0.5 = 5.
    QTest::newRow("arena narrower than the ball: left wall wins")
        << 20 << QPointF(5, 50) << QPointF(-10, 0) << 100.0 << 300.0 << 0.5 << QPointF(0, 50)
        << QPointF(5, 0) << 0 << 0;
}

void TstSprites::ballMove()
{
    QFETCH(int, width);
    QFETCH(QPointF, position);
    QFETCH(QPointF, speed);
    QFETCH(double, goal_top);
    QFETCH(double, goal_bottom);
    QFETCH(double, friction);
    QFETCH(QPointF, expected_position);
    QFETCH(QPointF, expected_speed);
    QFETCH(int, goals_right);
    QFETCH(int, goals_left);

    // The arena is not const because moving the ball adds to its goal counters; a new one for each
    // row starts them again.
    Arena arena = MakeArena(width, 400, friction, goal_top, goal_bottom);
    SpriteBall ball(position.x(), position.y(), 32, 0, 255, 0);
    ball.SetSpeed(speed.x(), speed.y());
    ball.Move(arena);

    // Exact comparison is fair here, as all the numbers in the rows are multiples of one half,
    // which a double holds without rounding.
    QCOMPARE_EXACT(ball.m_x, expected_position.x());
    QCOMPARE_EXACT(ball.m_y, expected_position.y());
    QCOMPARE_EXACT(ball.m_dx, expected_speed.x());
    QCOMPARE_EXACT(ball.m_dy, expected_speed.y());
    QCOMPARE(arena.goals_right, goals_right);
    QCOMPARE(arena.goals_left, goals_left);
}

// The rows follow the ball's, but without columns for goals, as none may be counted whatever the
// position.
void TstSprites::playerMove_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPointF>("speed");
    QTest::addColumn<QPointF>("expected_position");
    QTest::addColumn<QPointF>("expected_speed");

    // Friction 0.5, goal band 100 to 300, height 400.
    QTest::newRow("open field") << 640 << QPointF(100, 100) << QPointF(2, -3) << QPointF(102, 97)
                                << QPointF(1, -1.5);
    // The same position and speed as the ball's left goal, with the same bounce; for a player the
    // goal mouth is closed.
    QTest::newRow("left goal mouth is a wall")
        << 640 << QPointF(-1, 200) << QPointF(-2, 0) << QPointF(0, 200) << QPointF(1, 0);
    QTest::newRow("right goal mouth is a wall")
        << 640 << QPointF(607, 200) << QPointF(3, 0) << QPointF(608, 200) << QPointF(-1.5, 0);
    QTest::newRow("top-left corner")
        << 640 << QPointF(1, 1) << QPointF(-3, -3) << QPointF(0, 0) << QPointF(1.5, 1.5);
    QTest::newRow("bottom-right corner")
        << 640 << QPointF(607, 367) << QPointF(3, 3) << QPointF(608, 368) << QPointF(-1.5, -1.5);
    // 1 - 1 = 0 touches the edge without passing it, so the speed is not turned round and only
    // friction acts on it.
    QTest::newRow("reaching x 0 exactly")
        << 640 << QPointF(1, 100) << QPointF(-1, 0) << QPointF(0, 100) << QPointF(-0.5, 0);
    QTest::newRow("beyond the left wall, moving away")
        << 640 << QPointF(-5, 100) << QPointF(1, 0) << QPointF(0, 100) << QPointF(0.5, 0);
    // 620 - 1 = 619 is still beyond 608, so the player is set on the edge and goes on leftwards at
    // half its speed.
    QTest::newRow("beyond the right wall, moving away")
        << 640 << QPointF(620, 100) << QPointF(-1, 0) << QPointF(608, 100) << QPointF(-0.5, 0);
    // The same wall bounce as the ball's: each axis meets its low wall first.
    QTest::newRow("arena narrower than the player: left wall wins")
        << 20 << QPointF(5, 100) << QPointF(-10, 0) << QPointF(0, 100) << QPointF(5, 0);
}

void TstSprites::playerMove()
{
    QFETCH(int, width);
    QFETCH(QPointF, position);
    QFETCH(QPointF, speed);
    QFETCH(QPointF, expected_position);
    QFETCH(QPointF, expected_speed);

    Arena arena = MakeArena(width, 400, 0.5, 100.0, 300.0);
    // A player's constructor takes the heading before the size, where the ball's has its size at
    // once: the 0 is the heading and the 32 the size.
    SpritePlayer player(position.x(), position.y(), 0, 32, 255, 0, 0);
    player.SetSpeed(speed.x(), speed.y());
    player.Move(arena);

    QCOMPARE_EXACT(player.m_x, expected_position.x());
    QCOMPARE_EXACT(player.m_y, expected_position.y());
    QCOMPARE_EXACT(player.m_dx, expected_speed.x());
    QCOMPARE_EXACT(player.m_dy, expected_speed.y());
    // Players never score.
    QCOMPARE(arena.goals_right, 0);
    // The band from 100 to 300 is open in this arena, so the rows at height 200 would count a goal
    // here if a player could score.
    QCOMPARE(arena.goals_left, 0);
}

void TstSprites::frictionOverFrames_data()
{
    QTest::addColumn<double>("friction");
    QTest::addColumn<int>("frames");

    QTest::newRow("none") << 1.0 << 100;
    QTest::newRow("medium") << 0.99 << 50;
    QTest::newRow("low") << 0.999 << 200;
}

void TstSprites::frictionOverFrames()
{
    QFETCH(double, friction);
    QFETCH(int, frames);

    // The arena is so large that neither sprite gets to a wall in the few hundred frames; a bounce
    // would turn the sign and spoil the comparison.
    Arena arena = MakeArena(100000, 100000, friction, 100.0, 300.0);
    SpriteBall ball(1000, 1000, 32, 0, 255, 0);
    SpritePlayer player(1000, 2000, 0, 32, 255, 0, 0);
    // The ball moves along x and the player along y, so both axes are covered in one run.
    ball.SetSpeed(1, 0);
    player.SetSpeed(0, 1);
    for (int i = 0; i != frames; ++i) {
        ball.Move(arena);
        player.Move(arena);
    }
    // Friction multiplies the speed once a frame, so a speed of 1 is friction to the power of the
    // frames. The repeated products round a little differently from one pow, which the tolerance
    // of 1e-13 allows for.
    const double expected = std::pow(friction, frames);
    QCOMPARE_NEAR(ball.m_dx, expected, 1e-13);
    QCOMPARE_NEAR(player.m_dy, expected, 1e-13);
    // Multiplying by 1 rounds nothing and whole numbers add up exactly, so here even the position
    // can be compared exactly: 1000 + 100 = 1100.
    if (friction == 1.0) {
        QCOMPARE_EXACT(ball.m_dx, 1.0);
        QCOMPARE_EXACT(ball.m_x, 1000.0 + frames);
    }
}

// Each press adds one unit in the direction of the heading to the speed, and y grows downwards, so
// facing up is (0, -1).
void TstSprites::accelerate_data()
{
    QTest::addColumn<int>("heading");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QPointF>("start_speed");
    QTest::addColumn<QPointF>("expected_speed");

    // Headings are steps of 18 degrees clockwise from straight up. The unit vectors are exact:
    // facing right, the vertical speed stays exactly 0.
    QTest::newRow("up") << 0 << 1 << QPointF(0, 0) << QPointF(0, -1);
    // Heading 5 is 5 * 18 = 90 degrees. A cosine taken from a rounded angle would give about 6e-17
    // for the vertical part, and the exact comparison would refuse it.
    QTest::newRow("right, three times") << 5 << 3 << QPointF(0, 0) << QPointF(3, 0);
    QTest::newRow("down") << 10 << 2 << QPointF(0, 0) << QPointF(0, 2);
    QTest::newRow("left") << 15 << 1 << QPointF(0, 0) << QPointF(-1, 0);
    // The press is added to the speed there was: 0.5 + 1 = 1.5, and the vertical 0.25 stays.
    QTest::newRow("on top of a speed") << 5 << 1 << QPointF(0.5, 0.25) << QPointF(1.5, 0.25);
    QTest::newRow("no limit") << 5 << 100 << QPointF(0, 0) << QPointF(100, 0);
    QTest::newRow("one step: sin and cos of 18 degrees")
        << 1 << 1 << QPointF(0, 0) << QPointF(0.30901699437494745, -0.95105651629515353);
    // -5 + 20 = 15, which faces left. C++'s remainder of a negative number is negative or zero, so
    // a plain % 20 is not enough to get there.
    QTest::newRow("a negative heading counts back from twenty")
        << -5 << 1 << QPointF(0, 0) << QPointF(-1, 0);
    QTest::newRow("beyond twenty wraps") << 25 << 1 << QPointF(0, 0) << QPointF(1, 0);
}

void TstSprites::accelerate()
{
    QFETCH(int, heading);
    QFETCH(int, presses);
    QFETCH(QPointF, start_speed);
    QFETCH(QPointF, expected_speed);

    SpritePlayer player(100, 100, heading, 32, 255, 0, 0);
    player.SetSpeed(start_speed.x(), start_speed.y());
    // No frame is played between the presses, so no friction acts and the speed is the plain sum.
    for (int i = 0; i != presses; ++i) {
        player.Accelerate();
    }
    QCOMPARE_EXACT(player.m_dx, expected_speed.x());
    QCOMPARE_EXACT(player.m_dy, expected_speed.y());
    QCOMPARE_EXACT(player.m_x, 100.0); // the move comes with the next frame
}

void TstSprites::turnIsClockwise_data()
{
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("heading");
    QTest::addColumn<QPointF>("facing");

    QTest::newRow("none") << 0 << 0 << QPointF(0, -1);
    QTest::newRow("one step of 18 degrees")
        << 1 << 1 << QPointF(0.30901699437494745, -0.95105651629515353);
    QTest::newRow("a quarter: right") << 5 << 5 << QPointF(1, 0);
    QTest::newRow("a half: down") << 10 << 10 << QPointF(0, 1);
    QTest::newRow("three quarters: left") << 15 << 15 << QPointF(-1, 0);
    // The heading goes back to 0 and does not stay at 20, so the same direction has one number
    // only.
    QTest::newRow("full turn: up again, heading 0") << 20 << 0 << QPointF(0, -1);
    // 20007 turns are 1000 full rounds and 7 steps, 126 degrees: right and down. The facing must
    // match exactly, so no error may build up over the many turns.
    QTest::newRow("many turns") << 20 * 1000 + 7 << 7
                                << QPointF(0.8090169943749475, 0.5877852522924731);
}

void TstSprites::turnIsClockwise()
{
    QFETCH(int, turns);
    QFETCH(int, heading);
    QFETCH(QPointF, facing);

    SpritePlayer player(100, 100, 0, 32, 255, 0, 0);
    for (int i = 0; i != turns; ++i) {
        player.Turn();
    }
    QCOMPARE(player.GetHeading(), heading);
    // Written with pi / 10 taken first, as the rounding depends on the order and the comparison is
    // exact.
    QCOMPARE_EXACT(player.GetBearing(), heading * (pi / 10));
    // The player has not moved yet, so one press from rest makes its speed equal to the unit
    // vector it faces, which is how the facing is read here.
    player.Accelerate();
    QCOMPARE_EXACT(player.m_dx, facing.x());
    QCOMPARE_EXACT(player.m_dy, facing.y());
}

// Makes a main without any application object; the sprites and the arena are tested as plain
// objects and need no event loop.
QTEST_APPLESS_MAIN(TstSprites)
#include "tst_sprites.moc"
