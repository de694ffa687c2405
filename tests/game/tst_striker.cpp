// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's shots: aimed into the other goal mouth, and however far the aim wanders,
// never back home.

#include "arena.h"
#include "computer/pitch.h"
#include "computer/striker.h"
#include "game.h"
#include "settings.h"

#include <QTest>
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

} // namespace

class TestStriker : public QObject
{
    Q_OBJECT

private slots:
    void trueAimGoesIn_data();
    void trueAimGoesIn();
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
    const Vec shot = ShotDirection(pitch, ball, {0.0, 0.0}, {});
    QCOMPARE(Length(shot), 1.0);
    QVERIFY(shot.x * pitch.forward > 0.0);
    // Straight on, the ball crosses the other wall's line between the posts, clear of them.
    const double across = (pitch.other_wall_x - ball.x) / shot.x;
    const double y = ball.y + shot.y * across;
    QVERIFY2(y > pitch.clean_top && y < pitch.clean_bottom, qPrintable(QString::number(y)));
}

void TestStriker::neverBackHome()
{
    for (const std::size_t player : {std::size_t{0}, std::size_t{1}}) {
        const Pitch pitch = MakePitch(NewGame(), player);
        for (double x = 20.0; x < pitch.width; x += 75.0) {
            for (double y = 20.0; y < pitch.height; y += 45.0) {
                for (const double turn : {-4.0, -1.2, -0.3, 0.0, 0.3, 1.2, 4.0}) {
                    for (const double across : {-150.0, 0.0, 150.0}) {
                        const Vec shot = ShotDirection(pitch, {x, y}, {0.5, -0.25}, {across, turn});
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
