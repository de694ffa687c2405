// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena.h"
#include "exactcompare.h"

#include <QList>
#include <QPointF>
#include <QTest>

using namespace tamo::qbbl;

namespace {

// Checks where a new arena puts players, balls and obstacles, their size and colour, and that
// players and balls start at rest. QtTest runs a slot once for each row its _data slot adds; the
// slot turns the row into settings here, calls the matching Create function and passes the sprites
// to CheckPositions or CheckSprite. Positions are top left corners and must match to the last bit,
// so the rows also pin down where halves and quarters are truncated. The formation comes as a
// plain int so that a row can give 5 as well as 0, 1 or 2.
ArenaSettings MakeSettings(int width, int height, BallCount n_balls, ObstacleCount n_obstacles,
                           int formation)
{
    ArenaSettings settings;
    settings.screen_width = width;
    settings.screen_height = height;
    settings.n_balls = n_balls;
    settings.n_obstacles = n_obstacles;
    settings.formation = static_cast<Formation>(formation);
    return settings;
}

// The disc's full colour, as 0xffRRGGBB.
quint32 RimColour(const Sprite& sprite)
{
    return 0xff000000u | quint32(sprite.m_red) << 16 | quint32(sprite.m_green) << 8 |
           quint32(sprite.m_blue);
}

// A failed check returns from this helper alone, so the calling test goes on unless it asks
// QTest::currentTestFailed().
void CheckSprite(const Sprite& sprite, QPointF position, quint32 colour)
{
    QCOMPARE_EXACT(sprite.m_x, position.x());
    QCOMPARE_EXACT(sprite.m_y, position.y());
    // Half of this size, 16, is how far the expected corners lie left of and above a disc's
    // centre.
    QCOMPARE(sprite.m_size, 32);
    QCOMPARE(RimColour(sprite), colour);
}

template <typename SpriteType>
void CheckPositions(const std::vector<SpriteType>& sprites, const QList<QPointF>& expected,
                    quint32 colour)
{
    QCOMPARE(sprites.size(), static_cast<std::size_t>(expected.size()));
    // If the counts differ, the check above has already returned, so the index stays within both
    // lists. CheckSprite cannot end this loop by itself, hence the question whether the test has
    // failed.
    for (std::size_t i = 0; i != sprites.size() && !QTest::currentTestFailed(); ++i) {
        CheckSprite(sprites[i], expected[static_cast<qsizetype>(i)], colour);
    }
}

} // namespace

class TstArena : public QObject
{
    Q_OBJECT

private slots:
    void players_data();
    void players();
    void balls_data();
    void balls();
    void obstacles_data();
    void obstacles();
};

void TstArena::players_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("formation");
    QTest::addColumn<QPointF>("red");
    QTest::addColumn<int>("red_heading");
    QTest::addColumn<QPointF>("blue");
    QTest::addColumn<int>("blue_heading");

    // Headings are steps of 18 degrees clockwise from straight up: 5 faces right, 15 left.
    // The circle's ends are exact, with no rounding in their last bits.
    QTest::newRow("circle inward")
        << 640 << 400 << 1 << QPointF(144, 184) << 5 << QPointF(464, 184) << 15;
    QTest::newRow("circle outward")
        << 640 << 400 << 2 << QPointF(144, 184) << 15 << QPointF(464, 184) << 5;
    QTest::newRow("formation 5 is outward")
        << 640 << 400 << 5 << QPointF(144, 184) << 15 << QPointF(464, 184) << 5;
    // Red's corner is 640 / 4 - 16 = 144 across and 400 / 2 - 16 = 184 down. Blue's is 3 * 640 / 4
    // - 16 = 464 across and half a disc further down, 184 + 16 = 200.
    QTest::newRow("line: blue 16 lower")
        << 640 << 400 << 0 << QPointF(144, 184) << 5 << QPointF(464, 200) << 15;
    // In whole numbers 641 / 4 is 160 and 3 * 641 / 4 is 480, so the line stands where it does at
    // width 640.
    QTest::newRow("line, width 641: quarter truncated")
        << 641 << 400 << 0 << QPointF(144, 184) << 5 << QPointF(464, 200) << 15;
    // The circle keeps the fractions: 160.25 - 16 = 144.25 and 480.75 - 16 = 464.75.
    QTest::newRow("circle inward, width 641: no truncation")
        << 641 << 400 << 1 << QPointF(144.25, 184) << 5 << QPointF(464.75, 184) << 15;
    QTest::newRow("circle inward, height 401: no truncation")
        << 640 << 401 << 1 << QPointF(144, 184.5) << 5 << QPointF(464, 184.5) << 15;
}

void TstArena::players()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, formation);
    QFETCH(QPointF, red);
    QFETCH(int, red_heading);
    QFETCH(QPointF, blue);
    QFETCH(int, blue_heading);

    const std::vector<SpritePlayer> players =
        CreatePlayers(MakeSettings(width, height, BallCount::one, ObstacleCount::none, formation));
    // Ends the test before the indexing below if the count is wrong. Red must come first, blue
    // second.
    QCOMPARE(players.size(), 2u);
    CheckSprite(players[0], red, 0xffff0000);
    CheckSprite(players[1], blue, 0xff0000ff);
    QCOMPARE(players[0].GetHeading(), red_heading);
    QCOMPARE(players[1].GetHeading(), blue_heading);
    for (const SpritePlayer& player : players) {
        QCOMPARE_EXACT(player.m_dx, 0.0);
        QCOMPARE_EXACT(player.m_dy, 0.0);
    }
}

void TstArena::balls_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<BallCount>("n_balls");
    QTest::addColumn<QList<QPointF>>("expected");

    const auto one = BallCount::one;
    const auto two = BallCount::two;
    QTest::newRow("one") << 640 << 400 << one << QList<QPointF>{{304, 184}};
    // The first ball ends at 288 + 32 = 320 and the second starts at 321.
    QTest::newRow("two, one pixel apart")
        << 640 << 400 << two << QList<QPointF>{{288, 184}, {321, 184}};
    // 641 / 2 and 401 / 2 count as 320 and 200, which gives the corner 304, 184 again.
    QTest::newRow("one, odd size: halves truncated")
        << 641 << 401 << one << QList<QPointF>{{304, 184}};
    QTest::newRow("two, odd size: halves truncated")
        << 641 << 401 << two << QList<QPointF>{{288, 184}, {321, 184}};
}

void TstArena::balls()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(BallCount, n_balls);
    QFETCH(QList<QPointF>, expected);

    const std::vector<SpriteBall> balls =
        CreateBalls(MakeSettings(width, height, n_balls, ObstacleCount::none, 1));
    CheckPositions(balls, expected, 0xff00ff00);
    for (const SpriteBall& ball : balls) {
        QCOMPARE_EXACT(ball.m_dx, 0.0);
        QCOMPARE_EXACT(ball.m_dy, 0.0);
    }
    // A wrong count has failed the test by now but has not ended it, so the size is asked before
    // both balls are used.
    if (balls.size() == 2) {
        QVERIFY(!balls[0].Overlaps(balls[1]));
    }
}

void TstArena::obstacles_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<ObstacleCount>("n_obstacles");
    QTest::addColumn<QList<QPointF>>("expected");

    const auto none = ObstacleCount::none;
    const auto two = ObstacleCount::two;
    // The posts stand at the side walls, the right ones at 640 - 32 = 608, with their top edges at
    // 400 / 4 = 100 and 3 * 400 / 4 = 300; no half disc is taken off here.
    const QList<QPointF> posts{{0, 100}, {0, 300}, {608, 100}, {608, 300}};
    QTest::newRow("none") << 640 << 400 << none << posts;
    // The two extra obstacles are centred an eighth of the width in from each side, 640 / 8 - 16 =
    // 64 and 7 * 640 / 8 - 16 = 544. They must follow the posts, as the lists are compared in
    // order.
    QTest::newRow("two") << 640 << 400 << two << (posts + QList<QPointF>{{64, 184}, {544, 184}});
    // 3 * 402 / 4 is 301, three times 402 / 4 would be 300; 7 * 647 / 8 is 566, not 560.
    QTest::newRow("two, products before the division")
        << 647 << 402 << two
        << QList<QPointF>{{0, 100}, {0, 301}, {615, 100}, {615, 301}, {64, 185}, {550, 185}};
}

void TstArena::obstacles()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(ObstacleCount, n_obstacles);
    QFETCH(QList<QPointF>, expected);

    CheckPositions(CreateObstacles(MakeSettings(width, height, BallCount::one, n_obstacles, 1)),
                   expected, 0xffffffff);
}

QTEST_APPLESS_MAIN(TstArena)
#include "tst_arena.moc"
