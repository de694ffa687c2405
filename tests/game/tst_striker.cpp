// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's shots: aimed into the other goal mouth, past the other player where it can,
// from the side when the other player pins the ball, and however far the aim wanders, never
// back home.

#include "arena.h"
#include "computer/pitch.h"
#include "computer/striker.h"
#include "game.h"
#include "settings.h"

#include <QTest>
#include <array>
#include <cmath>

using namespace tamo::qbbl;
using namespace tamo::qbbl::computer;

namespace {

Game NewGame()
{
    return MakeGame(DefaultArena());
}

// cos 1.5: the widest a shot may point away from straight at the other wall.
constexpr double cos_widest_shot = 0.0707372016677029;

// Where the other player stands when it is in nobody's way: in its own far corner.
constexpr Vec out_of_the_way{-1000.0, -1000.0};

// Where the ball at BALL, sent along SHOT, crosses the other wall's line.
double CrossingY(const Pitch& pitch, Vec ball, Vec shot)
{
    return ball.y + shot.y * ((pitch.other_wall_x - ball.x) / shot.x);
}

} // namespace

class TestStriker : public QObject
{
    Q_OBJECT

private slots:
    void trueAimGoesIn_data();
    void trueAimGoesIn();
    void pastTheOtherPlayer_data();
    void pastTheOtherPlayer();
    void pinnedBallFromTheSide_data();
    void pinnedBallFromTheSide();
    void neverBackHome();
};

void TestStriker::trueAimGoesIn_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<double>("ball_x");
    QTest::addColumn<double>("ball_y");
    QTest::newRow("red, from the middle") << 0 << 320.0 << 200.0;
    QTest::newRow("red, from near its own corner") << 0 << 40.0 << 370.0;
    QTest::newRow("blue, from the middle") << 1 << 320.0 << 200.0;
    QTest::newRow("blue, from high up near the other goal") << 1 << 120.0 << 30.0;
}

void TestStriker::trueAimGoesIn()
{
    QFETCH(int, player);
    QFETCH(double, ball_x);
    QFETCH(double, ball_y);

    const Pitch pitch = MakePitch(NewGame(), std::size_t(player));
    const Vec ball{ball_x, ball_y};
    const Vec shot = ShotDirection(pitch, ball, {0.0, 0.0}, out_of_the_way, {});
    QCOMPARE(Length(shot), 1.0);
    QVERIFY(shot.x * pitch.forward > 0.0);
    // Straight on, the ball crosses the other wall's line between the posts, clear of them.
    const double y = CrossingY(pitch, ball, shot);
    QVERIFY2(y > pitch.clean_top && y < pitch.clean_bottom, qPrintable(QString::number(y)));
}

void TestStriker::pastTheOtherPlayer_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<double>("ball_x");
    QTest::addColumn<double>("ball_y");
    QTest::addColumn<double>("other_x");
    QTest::addColumn<double>("other_y");
    // The other player at rest against its own wall in the middle of its goal mouth, as an idle
    // one ends up, or out in the field on the straight way to the goal.
    QTest::newRow("red, keeper against the wall") << 0 << 320.0 << 200.0 << 624.0 << 200.0;
    QTest::newRow("blue, keeper against the wall") << 1 << 320.0 << 200.0 << 16.0 << 200.0;
    QTest::newRow("red, from high up, keeper low") << 0 << 400.0 << 80.0 << 624.0 << 260.0;
    QTest::newRow("blue, other player in the field") << 1 << 400.0 << 220.0 << 250.0 << 210.0;
}

void TestStriker::pastTheOtherPlayer()
{
    QFETCH(int, player);
    QFETCH(double, ball_x);
    QFETCH(double, ball_y);
    QFETCH(double, other_x);
    QFETCH(double, other_y);

    const Pitch pitch = MakePitch(NewGame(), std::size_t(player));
    const Vec ball{ball_x, ball_y};
    const Vec other{other_x, other_y};
    const Vec shot = ShotDirection(pitch, ball, {0.0, 0.0}, other, {});
    // Still into the goal mouth, clear of the posts ...
    const double y = CrossingY(pitch, ball, shot);
    QVERIFY2(y > pitch.clean_top && y < pitch.clean_bottom, qPrintable(QString::number(y)));
    // ... and the ball's way misses the other player.
    const double miss = std::abs(Cross(shot, other - ball));
    QVERIFY2(miss >= pitch.player_r + pitch.ball_r, qPrintable(QString::number(miss)));
}

void TestStriker::pinnedBallFromTheSide_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<double>("ball_y");
    QTest::addColumn<double>("ball_speed");
    // Where the other player's centre lies from the ball's, along the shot (straight at the
    // other wall).
    QTest::addColumn<double>("other_ahead");
    QTest::addColumn<bool>("turned");
    // Which way a turned shot goes across: +1 down, -1 up.
    QTest::addColumn<int>("down");

    // Two players pressing the ball from both sides at once: it does not move.
    QTest::newRow("red, pinned in the middle") << 0 << 200.0 << 0.0 << 32.0 << true << 1;
    QTest::newRow("blue, pinned in the middle") << 1 << 200.0 << 0.0 << 32.0 << true << 1;
    QTest::newRow("red, pinned near the top") << 0 << 60.0 << 0.0 << 34.0 << true << 1;
    QTest::newRow("blue, pinned near the bottom") << 1 << 350.0 << 0.1 << 32.0 << true << -1;
    // Not pinned: the ball moves on its own, the other player is behind it or not against it.
    QTest::newRow("ball on its way") << 0 << 200.0 << 1.0 << 32.0 << false << 0;
    QTest::newRow("other player behind") << 0 << 200.0 << 0.0 << -32.0 << false << 0;
    QTest::newRow("other player a disc away") << 1 << 200.0 << 0.0 << 64.0 << false << 0;
}

void TestStriker::pinnedBallFromTheSide()
{
    QFETCH(int, player);
    QFETCH(double, ball_y);
    QFETCH(double, ball_speed);
    QFETCH(double, other_ahead);
    QFETCH(bool, turned);
    QFETCH(int, down);

    const Pitch pitch = MakePitch(NewGame(), std::size_t(player));
    const Vec ball{pitch.width / 2, ball_y};
    const Vec straight{pitch.forward, 0.0};
    const Vec speed = straight * ball_speed;
    const Vec other = ball + straight * other_ahead;
    const std::array others{other};
    const Vec shot = Unpinned(pitch, ball, speed, straight, others);
    QVERIFY(std::abs(Length(shot) - 1.0) < 1e-12);
    if (!turned) {
        QCOMPARE(shot.x, straight.x);
        QCOMPARE(shot.y, straight.y);
        return;
    }
    // Forward still, but a good way off the line through the other player, so that the ball
    // squeezes out sideways, towards the side with more room.
    QVERIFY(shot.x * pitch.forward > 0.0);
    QVERIFY2(shot.x * pitch.forward < 0.75, qPrintable(QString::number(shot.x)));
    QCOMPARE(shot.y > 0.0 ? 1 : -1, down);
}

void TestStriker::neverBackHome()
{
    for (const std::size_t player : {std::size_t{0}, std::size_t{1}}) {
        const Pitch pitch = MakePitch(NewGame(), player);
        for (double x = 20.0; x < pitch.width; x += 75.0) {
            for (double y = 20.0; y < pitch.height; y += 45.0) {
                for (const double turn : {-4.0, -1.2, -0.3, 0.0, 0.3, 1.2, 4.0}) {
                    for (const double across : {-150.0, 0.0, 150.0}) {
                        const Vec shot = ShotDirection(pitch, {x, y}, {0.5, -0.25}, out_of_the_way,
                                                       {across, turn});
                        const QString where = QStringLiteral("player %1 ball %2,%3 wander %4,%5")
                                                  .arg(player)
                                                  .arg(x)
                                                  .arg(y)
                                                  .arg(across)
                                                  .arg(turn);
                        QVERIFY2(std::abs(Length(shot) - 1.0) < 1e-12, qPrintable(where));
                        QVERIFY2(shot.x * pitch.forward >= cos_widest_shot * (1.0 - 1e-12),
                                 qPrintable(where));
                    }
                }
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestStriker)
#include "tst_striker.moc"
