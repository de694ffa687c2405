// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "collision.h"
#include "contacts.h"
#include "exactcompare.h"
#include "sprite.h"

#include <QPointF>
#include <QTest>
#include <cmath>

using namespace tamo::qbbl;

namespace {

// 640 by 400, no friction, the goal band from 100 to 300.
Arena OpenArena()
{
    // The goal counters are left as Arena starts them; movingPairScoresInItsMove relies on both
    // starting at 0.
    Arena arena;
    arena.width = 640;
    arena.height = 400;
    // A factor of 1.0 leaves the speeds as a collision made them, so the tables can state them
    // unscaled.
    arena.friction = 1.0;
    arena.goal_top = 100.0;
    arena.goal_bottom = 300.0;
    return arena;
}

} // namespace

// Qt Test calls each function ending in _data first to fill a table, then runs its namesake once
// per row; a column name in QFETCH must match the one given to addColumn. The slots share no
// state: each builds its own arena and sprites, so rows and tests can be added or reordered
// freely.
class TstCollisions : public QObject
{
    Q_OBJECT

private slots:
    void getAngle_data();
    void getAngle();
    void getDistance();
    void overlaps_data();
    void overlaps();
    void movingPair_data();
    void movingPair();
    void movingPairScoresInItsMove();
    void exchangeAtAnyAngle_data();
    void exchangeAtAnyAngle();
    void obstacle_data();
    void obstacle();
    void contactTime_data();
    void contactTime();
    void wallTime_data();
    void wallTime();
};

// Angles run clockwise from straight up, with y growing downwards, and stay below a full turn:
// right is a quarter turn, down a half, left three quarters.
void TstCollisions::getAngle_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<double>("expected");

    QTest::newRow("up") << 0.0 << -1.0 << 0.0;
    QTest::newRow("right") << 1.0 << 0.0 << half_pi;
    QTest::newRow("down") << 0.0 << 1.0 << pi;
    QTest::newRow("left") << -1.0 << 0.0 << three_half_pi;
    // A zero vector has no direction, so the answer is a convention: the same pi as straight down.
    QTest::newRow("zero vector") << 0.0 << 0.0 << pi;
    // -0.0 compares equal to 0.0 but keeps its sign, which functions such as atan2 honour; the
    // result must stay at the low end of the range and not wrap round to a full turn.
    QTest::newRow("up with negative zero: 0, not 2pi") << -0.0 << -1.0 << 0.0;
    // The diagonals are pi/4 here, then 3pi/4 and 7pi/4, written out to the last digit because
    // they are compared without a tolerance.
    QTest::newRow("up-right") << 1.0 << -1.0 << 0.78539816339744828;
    QTest::newRow("down-right") << 1.0 << 1.0 << 2.3561944901923448;
    QTest::newRow("up-left") << -1.0 << -1.0 << 5.497787143782138;
    QTest::newRow("length does not matter") << 30.0 << 0.0 << half_pi;
}

void TstCollisions::getAngle()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(double, expected);

    // QCOMPARE is fuzzy for doubles in Qt; the exact form also catches a change in the last bit.
    QCOMPARE_EXACT(GetAngle(dx, dy), expected);
}

void TstCollisions::getDistance()
{
    // 9 + 16 = 25 has an exact root, so no tolerance is needed, and the sign of -4 drops out in
    // the square.
    QCOMPARE_EXACT(GetDistance(3, -4), 5.0);
    QCOMPARE_EXACT(GetDistance(0, 0), 0.0);
}

// Two discs overlap when they are closer than the mean of their sizes: 32 for 32 and 32, 24 for 32
// and 16. The comparison is strict, so discs exactly that far apart only touch.
void TstCollisions::overlaps_data()
{
    QTest::addColumn<int>("size_a");
    QTest::addColumn<int>("size_b");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<bool>("expected");

    QTest::newRow("touching at 32 apart") << 32 << 32 << QPointF(32, 0) << false;
    QTest::newRow("31.9 apart") << 32 << 32 << QPointF(31.9, 0) << true;
    QTest::newRow("vertical, 32 apart") << 32 << 32 << QPointF(0, -32) << false;
    QTest::newRow("diagonal 3-4-5, 30 apart") << 32 << 32 << QPointF(18, 24) << true;
    QTest::newRow("far") << 32 << 32 << QPointF(100, 100) << false;
    QTest::newRow("same place") << 32 << 32 << QPointF(0, 0) << true;
    QTest::newRow("sizes 32 and 16, 24 apart") << 32 << 16 << QPointF(24, 0) << false;
    QTest::newRow("sizes 32 and 16, 23.9 apart") << 32 << 16 << QPointF(23.9, 0) << true;
    // The mean of 31 and 2 is 16.5. Integer division would make it 16 and miss the overlap at
    // 16.4.
    QTest::newRow("odd sum halved as a double") << 31 << 2 << QPointF(16.4, 0) << true;
    QTest::newRow("odd sum, exactly the mean") << 31 << 2 << QPointF(16.5, 0) << false;
}

void TstCollisions::overlaps()
{
    QFETCH(int, size_a);
    QFETCH(int, size_b);
    QFETCH(QPointF, offset);
    QFETCH(bool, expected);

    const SpriteNonMoving a(100, 100, size_a, 255, 255, 255);
    const SpriteBall b(100 + offset.x(), 100 + offset.y(), size_b, 0, 255, 0);
    QCOMPARE(a.Overlaps(b), expected);
    // Overlapping must not depend on which sprite is asked, even with different sizes and sprite
    // types.
    QCOMPARE(b.Overlaps(a), expected);
}

// Each result follows three steps: swap the speed parts along the line of the centres if the pair
// is closing, add the push, then move each sprite by its new speed. In the first row the discs are
// 30 apart, overlap by 2 and get a push of 1. A takes B's 0, less 1, and moves to 99; B takes 2,
// plus 1, and moves to 133.
void TstCollisions::movingPair_data()
{
    QTest::addColumn<QPointF>("a_position");
    QTest::addColumn<QPointF>("a_speed");
    QTest::addColumn<QPointF>("b_position");
    QTest::addColumn<QPointF>("b_speed");
    QTest::addColumn<QPointF>("a_expected_position");
    QTest::addColumn<QPointF>("a_expected_speed");
    QTest::addColumn<QPointF>("b_expected_position");
    QTest::addColumn<QPointF>("b_expected_speed");

    // Both of size 32, friction 1.0. A push of half the overlap goes into the speeds.
    QTest::newRow("head-on: A hands its speed to B")
        << QPointF(100, 100) << QPointF(2, 0) << QPointF(130, 100) << QPointF(0, 0)
        << QPointF(99, 100) << QPointF(-1, 0) << QPointF(133, 100) << QPointF(3, 0);
    // The line of the centres is horizontal, so A's downward 1 lies across it and survives, taking
    // A to y 101.
    QTest::newRow("cross part stays")
        << QPointF(100, 100) << QPointF(2, 1) << QPointF(130, 100) << QPointF(0, 0)
        << QPointF(99, 101) << QPointF(-1, 1) << QPointF(133, 100) << QPointF(3, 0);
    // A pair already parting keeps its speeds; the push still parts it faster.
    QTest::newRow("moving apart: no exchange, only the push")
        << QPointF(100, 100) << QPointF(-2, 0) << QPointF(130, 100) << QPointF(0, 0)
        << QPointF(97, 100) << QPointF(-3, 0) << QPointF(131, 100) << QPointF(1, 0);
    // The gap grows by 2 a frame, so nothing is swapped. The push of 1 takes A from 1 to 0, which
    // leaves it where it is, and B from 3 to 4.
    QTest::newRow("B outruns A: no exchange, only the push")
        << QPointF(100, 100) << QPointF(1, 0) << QPointF(130, 100) << QPointF(3, 0)
        << QPointF(100, 100) << QPointF(0, 0) << QPointF(134, 100) << QPointF(4, 0);
    // Here the line is vertical. A takes B's -3 and the push makes it -4; B takes A's 0 and the
    // push makes it 1. A's sideways 1 is across the line and stays.
    QTest::newRow("both moving: speeds swap along the line")
        << QPointF(100, 100) << QPointF(1, 0) << QPointF(100, 130) << QPointF(0, -3)
        << QPointF(101, 96) << QPointF(1, -4) << QPointF(100, 131) << QPointF(0, 1);
    // 20 apart is an overlap of 12, so each gets a push of 6 and moves by it in the same call.
    QTest::newRow("overlapping at rest: only the push")
        << QPointF(100, 100) << QPointF(0, 0) << QPointF(120, 100) << QPointF(0, 0)
        << QPointF(94, 100) << QPointF(-6, 0) << QPointF(126, 100) << QPointF(6, 0);
    // With no distance between the centres there is no line to push along, and dividing by that
    // distance would give NaN. A fixed vertical direction stands in; the overlap is the full 32,
    // so the push is 16.
    QTest::newRow("same place: A up, B down")
        << QPointF(100, 100) << QPointF(0, 0) << QPointF(100, 100) << QPointF(0, 0)
        << QPointF(100, 84) << QPointF(0, -16) << QPointF(100, 116) << QPointF(0, 16);
    // A's speed of 2 does not move it: Collide moves the sprites only when they overlap.
    QTest::newRow("touching: nothing happens, not even a move")
        << QPointF(100, 100) << QPointF(2, 0) << QPointF(132, 100) << QPointF(0, 0)
        << QPointF(100, 100) << QPointF(2, 0) << QPointF(132, 100) << QPointF(0, 0);
}

void TstCollisions::movingPair()
{
    QFETCH(QPointF, a_position);
    QFETCH(QPointF, a_speed);
    QFETCH(QPointF, b_position);
    QFETCH(QPointF, b_speed);
    QFETCH(QPointF, a_expected_position);
    QFETCH(QPointF, a_expected_speed);
    QFETCH(QPointF, b_expected_position);
    QFETCH(QPointF, b_expected_speed);

    Arena arena = OpenArena();
    SpriteBall a(a_position.x(), a_position.y(), 32, 0, 255, 0);
    SpritePlayer b(b_position.x(), b_position.y(), 0, 32, 255, 0, 0);
    a.SetSpeed(a_speed.x(), a_speed.y());
    b.SetSpeed(b_speed.x(), b_speed.y());
    // One call changes both sprites, speeds and positions alike, so no separate move follows.
    a.Collide(b, arena);

    constexpr double tolerance = 1e-12;
    QCOMPARE_NEAR(a.m_x, a_expected_position.x(), tolerance);
    QCOMPARE_NEAR(a.m_y, a_expected_position.y(), tolerance);
    QCOMPARE_NEAR(a.m_dx, a_expected_speed.x(), tolerance);
    QCOMPARE_NEAR(a.m_dy, a_expected_speed.y(), tolerance);
    QCOMPARE_NEAR(b.m_x, b_expected_position.x(), tolerance);
    QCOMPARE_NEAR(b.m_y, b_expected_position.y(), tolerance);
    QCOMPARE_NEAR(b.m_dx, b_expected_speed.x(), tolerance);
    QCOMPARE_NEAR(b.m_dy, b_expected_speed.y(), tolerance);
}

void TstCollisions::movingPairScoresInItsMove()
{
    Arena arena = OpenArena();
    // The player pushes the ball 6 pixels to the left, through the left goal mouth.
    SpritePlayer player(20, 200, 0, 32, 255, 0, 0);
    // The discs are 20 apart, overlap by 12 and get a push of 6, which would take the ball to x
    // -6. Its y of 200 lies in the goal band, so the wall stops it at 0, turns its speed to +6 and
    // the goal counts.
    SpriteBall ball(0, 200, 32, 0, 255, 0);
    // The ball is the argument here and not the caller, so the sprite passed in must meet walls
    // and goals in its move too.
    player.Collide(ball, arena);

    QCOMPARE(arena.goals_right, 0);
    // goals_left counts balls through the left goal mouth, not the goals of a side.
    QCOMPARE(arena.goals_left, 1);
    QCOMPARE_EXACT(ball.m_x, 0.0);
    QCOMPARE_NEAR(ball.m_dx, 6.0, 1e-12);
}

// Every row must start with the centres less than 32 apart, but not in the same place, and with
// the pair closing; the checks expect a bounce and divide by the distance.
void TstCollisions::exchangeAtAnyAngle_data()
{
    QTest::addColumn<QPointF>("offset"); // of B from A
    QTest::addColumn<QPointF>("a_speed");
    QTest::addColumn<QPointF>("b_speed");

    QTest::newRow("B up-right, A chasing") << QPointF(20, -20) << QPointF(3, -1) << QPointF(0, 0);
    QTest::newRow("B below-left, both closing")
        << QPointF(-10, 27) << QPointF(-0.5, 2) << QPointF(1.25, -3);
    // The offset is 30 long, turned 18 degrees from straight up, so of A's speed of 5 about 4.755
    // lies along the line.
    QTest::newRow("glancing, at 18 degrees")
        << QPointF(9.270509831248424, -28.531695488854606) << QPointF(0, -5) << QPointF(0, 0);
    QTest::newRow("fast and nearly head-on")
        << QPointF(31, 0.001) << QPointF(40, 7) << QPointF(-40, -7);
}

// Wherever B stands, the pair swaps the parts of the speeds along the line of the centres and
// keeps the parts across it; the push apart is equal and opposite, so momentum is kept too.
void TstCollisions::exchangeAtAnyAngle()
{
    QFETCH(QPointF, offset);
    QFETCH(QPointF, a_speed);
    QFETCH(QPointF, b_speed);

    // Far from the walls, no friction; the moves after the bounce are checked through the
    // speeds they carry.
    Arena arena = OpenArena();
    arena.width = 100000;
    arena.height = 100000;
    SpriteBall a(5000, 5000, 32, 0, 255, 0);
    SpriteBall b(5000 + offset.x(), 5000 + offset.y(), 32, 0, 255, 0);
    a.SetSpeed(a_speed.x(), a_speed.y());
    b.SetSpeed(b_speed.x(), b_speed.y());
    // The returned contact says whether speeds were exchanged and how fast the pair was closing.
    const Contact contact = a.Collide(b, arena);

    const double d = std::hypot(offset.x(), offset.y());
    // n is the unit vector from A to B and t is n turned by a quarter, so any speed splits into a
    // part along the line and a part across it.
    const QPointF n = offset / d;
    const QPointF t(-n.y(), n.x());
    const auto dot = [](QPointF u, QPointF v) { return u.x() * v.x() + u.y() * v.y(); };
    // Half the overlap; 32 is the mean of the two equal sizes.
    const double push = (32 - d) * 0.5;
    const QPointF a_after(a.m_dx, a.m_dy);
    const QPointF b_after(b.m_dx, b.m_dy);
    constexpr double tolerance = 1e-12;

    QVERIFY(contact.bounced);
    QCOMPARE_NEAR(contact.impulse, dot(a_speed - b_speed, n), tolerance);
    QCOMPARE_NEAR(a_after.x() + b_after.x(), a_speed.x() + b_speed.x(), tolerance);
    QCOMPARE_NEAR(a_after.y() + b_after.y(), a_speed.y() + b_speed.y(), tolerance);
    QCOMPARE_NEAR(dot(a_after, t), dot(a_speed, t), tolerance);
    QCOMPARE_NEAR(dot(b_after, t), dot(b_speed, t), tolerance);
    // n points from A to B, so the push counts against A here and in favour of B in the next
    // check.
    QCOMPARE_NEAR(dot(a_after, n), dot(b_speed, n) - push, tolerance);
    QCOMPARE_NEAR(dot(b_after, n), dot(a_speed, n) + push, tolerance);
    // Each then moved by its new speed.
    QCOMPARE_NEAR(a.m_x, 5000 + a_after.x(), 1e-9);
    // Near 5000 neighbouring doubles are about 9e-13 apart, so positions need a wider tolerance
    // than speeds.
    QCOMPARE_NEAR(b.m_y, 5000 + offset.y() + b_after.y(), 1e-9);
}

// An obstacle mirrors the part of the speed along the line and adds no push; the ball then moves
// by the new speed. In the last slanted row (-2.2, 4.6) is (-3, 4) straight in plus (0.8, 0.6)
// across, so it leaves as (3, -4) plus (0.8, 0.6), which is (3.8, -3.4).
void TstCollisions::obstacle_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPointF>("speed");
    QTest::addColumn<QPointF>("expected_position");
    QTest::addColumn<QPointF>("expected_speed");

    // Obstacle at (100, 100), everything of size 32, friction 1.0.
    QTest::newRow("falling onto it bounces back")
        << QPointF(100, 70) << QPointF(0, 2) << QPointF(100, 68) << QPointF(0, -2);
    QTest::newRow("cross part stays")
        << QPointF(100, 70) << QPointF(1, 2) << QPointF(101, 68) << QPointF(1, -2);
    // A sprite on its way out is left to leave: no bounce, and no move but its own.
    QTest::newRow("already leaving: left alone")
        << QPointF(100, 70) << QPointF(0, -2) << QPointF(100, 70) << QPointF(0, -2);
    QTest::newRow("leaving at a slant: left alone")
        << QPointF(70, 100) << QPointF(-3, 1) << QPointF(70, 100) << QPointF(-3, 1);
    // A part of exactly zero along the line does not count as closing in.
    QTest::newRow("moving across the line, neither in nor out: left alone")
        << QPointF(100, 70) << QPointF(2, 0) << QPointF(100, 70) << QPointF(2, 0);
    QTest::newRow("from the left")
        << QPointF(70, 100) << QPointF(3, 0) << QPointF(67, 100) << QPointF(-3, 0);
    // 30 apart along (0.6, -0.8): a speed of 5 straight in goes straight back out...
    QTest::newRow("at a 3-4-5 slant")
        << QPointF(118, 76) << QPointF(-3, 4) << QPointF(121, 72) << QPointF(3, -4);
    // ...and a part of 1 across that line stays.
    QTest::newRow("at a 3-4-5 slant, with a part across")
        << QPointF(118, 76) << QPointF(-2.2, 4.6) << QPointF(121.8, 72.6) << QPointF(3.8, -3.4);
    // Unlike two moving sprites, a ball at rest gets no push although it overlaps by 22.
    QTest::newRow("at rest inside: not pushed out")
        << QPointF(100, 90) << QPointF(0, 0) << QPointF(100, 90) << QPointF(0, 0);
    // At exactly 32 apart there is no overlap, so even a ball heading straight in is left unmoved
    // by this call.
    QTest::newRow("touching: no bounce, no move")
        << QPointF(100, 68) << QPointF(0, 2) << QPointF(100, 68) << QPointF(0, 2);
}

void TstCollisions::obstacle()
{
    QFETCH(QPointF, position);
    QFETCH(QPointF, speed);
    QFETCH(QPointF, expected_position);
    QFETCH(QPointF, expected_speed);

    Arena arena = OpenArena();
    const SpriteNonMoving obstacle(100, 100, 32, 255, 255, 255);
    SpriteBall ball(position.x(), position.y(), 32, 0, 255, 0);
    ball.SetSpeed(speed.x(), speed.y());
    obstacle.Collide(ball, arena);

    constexpr double tolerance = 1e-12;
    QCOMPARE_NEAR(ball.m_x, expected_position.x(), tolerance);
    QCOMPARE_NEAR(ball.m_y, expected_position.y(), tolerance);
    QCOMPARE_NEAR(ball.m_dx, expected_speed.x(), tolerance);
    QCOMPARE_NEAR(ball.m_dy, expected_speed.y(), tolerance);
    QCOMPARE_EXACT(obstacle.m_x, 100.0);
    QCOMPARE_EXACT(obstacle.m_y, 100.0);
}

// The expected time is the earliest t from 0 to the limit, in frames, at which offset + closing *
// t is 32 long. In the first row 40 - 16t = 32 gives 0.5.
void TstCollisions::contactTime_data()
{
    QTest::addColumn<QPointF>("offset");  // from the first disc to the second
    QTest::addColumn<QPointF>("closing"); // the offset's change over a frame
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("expected"); // infinity: never

    const double inf = never;
    // Two discs of size 32: they touch 32 apart.
    QTest::newRow("head-on, half way") << QPointF(40, 0) << QPointF(-16, 0) << 1.0 << 0.5;
    // 40 - 8 = 32 at t = 1: the limit itself still counts.
    QTest::newRow("exactly at the limit") << QPointF(40, 0) << QPointF(-8, 0) << 1.0 << 1.0;
    // Contact would come at t = 2. Past the limit the answer is never, not the limit; the next
    // row, with a limit of 2.5, finds the 2.
    QTest::newRow("beyond the limit") << QPointF(40, 0) << QPointF(-4, 0) << 1.0 << inf;
    QTest::newRow("within a longer limit") << QPointF(40, 0) << QPointF(-4, 0) << 2.5 << 2.0;
    // The offset goes from 100 to -900, so the discs are apart at both ends of the frame. Only
    // solving for the time finds the contact, at 68 / 1000.
    QTest::newRow("1000 px a frame: through in a frame, met at once")
        << QPointF(100, 0) << QPointF(-1000, 0) << 1.0 << 0.068;
    // 50 apart and closing by 10 a frame along the line: 18 / 10 = 1.8.
    QTest::newRow("at a slant") << QPointF(30, 40) << QPointF(-6, -8) << 2.0 << 1.8;
    // The closest approach is exactly 32, at x 0 and t 0.5, where the two solutions of the
    // quadratic fall together.
    QTest::newRow("grazing: touching once") << QPointF(40, 32) << QPointF(-80, 0) << 1.0 << 0.5;
    QTest::newRow("passing wide") << QPointF(40, 40) << QPointF(-80, 0) << 1.0 << inf;
    QTest::newRow("touching and closing: now") << QPointF(32, 0) << QPointF(-1, 0) << 1.0 << 0.0;
    QTest::newRow("inside and closing: now") << QPointF(20, 0) << QPointF(-1, 0) << 1.0 << 0.0;
    // Reporting a contact here would turn back a disc that is already on its way out.
    QTest::newRow("inside and parting: never") << QPointF(20, 0) << QPointF(1, 0) << 1.0 << inf;
    QTest::newRow("touching and parting") << QPointF(32, 0) << QPointF(0, 1) << 1.0 << inf;
    // With no relative motion the quadratic loses its squared term, so a plain division by it
    // would fail.
    QTest::newRow("moving together") << QPointF(40, 0) << QPointF(0, 0) << 1.0 << inf;
    QTest::newRow("crossing the line, not closing")
        << QPointF(40, 0) << QPointF(0, 100) << 1.0 << inf;
}

void TstCollisions::contactTime()
{
    QFETCH(QPointF, offset);
    QFETCH(QPointF, closing);
    QFETCH(double, limit);
    QFETCH(double, expected);

    const double t = ContactTime(offset.x(), offset.y(), closing.x(), closing.y(), 32.0, limit);
    // Infinity needs its own branch: the difference of two infinities is NaN, which is within no
    // tolerance.
    if (expected == never) {
        QCOMPARE_EXACT(t, never);
    } else {
        QCOMPARE_NEAR(t, expected, 1e-12);
        // At time 0 the discs may already be inside each other, as in the row that starts 20
        // apart, so their distance need not be 32.
        if (t > 0.0) {
            // Where they are then, they touch.
            const double x = offset.x() + closing.x() * t;
            const double y = offset.y() + closing.y() * t;
            QCOMPARE_NEAR(std::sqrt(x * x + y * y), 32.0, 1e-9);
        }
    }
}

// One axis at a time: 608 is the arena's 640 less a disc of 32, so the position is that of the
// disc's low edge. Both half-way rows have 4 pixels to go at 8 a frame.
void TstCollisions::wallTime_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("expected");

    // Walls at 0 and 608, a limit of one frame.
    const double inf = never;
    QTest::newRow("to the low wall, half way") << 4.0 << -8.0 << 0.5;
    QTest::newRow("to the high wall, half way") << 604.0 << 8.0 << 0.5;
    // The wall is 10 / 5 = 2 frames away, past the limit of 1.
    QTest::newRow("not within the frame") << 10.0 << -5.0 << inf;
    QTest::newRow("at rest") << 300.0 << 0.0 << inf;
    // Exactly on a wall the direction decides: heading out is a contact now, heading in is none.
    QTest::newRow("on the wall, heading out: now") << 0.0 << -1.0 << 0.0;
    QTest::newRow("on the wall, heading in") << 0.0 << 1.0 << inf;
    // Beyond a wall the answer is now whatever the speed, even when heading back or, as in the
    // next row, at rest.
    QTest::newRow("beyond, heading back: now") << -3.0 << 2.0 << 0.0;
    QTest::newRow("beyond, at rest: now") << 612.0 << 0.0 << 0.0;
}

void TstCollisions::wallTime()
{
    QFETCH(double, position);
    QFETCH(double, speed);
    QFETCH(double, expected);

    // The expected values are 0, 0.5 and infinity, which doubles hold exactly, so no tolerance is
    // needed and infinity needs no branch.
    QCOMPARE_EXACT(WallTime(position, speed, 0.0, 608.0, 1.0), expected);
}

// The tests need no application object or event loop, so the appless main is enough. The moc
// include after it is required because a class with Q_OBJECT is defined in this .cpp.
QTEST_APPLESS_MAIN(TstCollisions)
#include "tst_collisions.moc"
