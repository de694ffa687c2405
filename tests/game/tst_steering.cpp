// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's hands: which way it reckons a miss of its facing (clockwise positive, y
// downwards), when it pushes and when it turns.

#include "computer/steering.h"

#include <QTest>

using namespace tamo::qbbl;
using namespace tamo::qbbl::computer;

class TestSteering : public QObject
{
    Q_OBJECT

private slots:
    void hands_data();
    void hands();
    void speedLimit();
};

void TestSteering::hands_data()
{
    QTest::addColumn<int>("heading");
    QTest::addColumn<double>("wanted_x");
    QTest::addColumn<double>("wanted_y");
    QTest::addColumn<bool>("push");
    QTest::addColumn<bool>("turn");

    // Heading 5 faces right, 0 straight up. The player stands still, so the wanted speed is
    // the change it needs. 0.3 radians off the facing: (0.955, -+0.296).
    QTest::newRow("straight ahead") << 5 << 1.0 << 0.0 << true << false;
    QTest::newRow("a quarter clockwise") << 0 << 1.0 << 0.0 << false << true;
    QTest::newRow("a little clockwise: pushed and turned for")
        << 5 << 0.955 << 0.296 << true << true;
    QTest::newRow("a little anticlockwise: pushed through")
        << 5 << 0.955 << -0.296 << true << false;
    QTest::newRow("further anticlockwise: turned round for")
        << 5 << 0.765 << -0.644 << false << true;
    QTest::newRow("behind") << 5 << -1.0 << 0.0 << false << true;
    QTest::newRow("close enough already") << 5 << 0.5 << 0.0 << false << false;
    QTest::newRow("heading taken modulo twenty") << 25 << 1.0 << 0.0 << true << false;
    QTest::newRow("down, facing down") << 10 << 0.0 << 2.0 << true << false;
}

void TestSteering::hands()
{
    QFETCH(int, heading);
    QFETCH(double, wanted_x);
    QFETCH(double, wanted_y);
    QFETCH(bool, push);
    QFETCH(bool, turn);

    const Hands hands = SteerTowards({wanted_x, wanted_y}, {0.0, 0.0}, heading);
    QCOMPARE(hands.push, push);
    QCOMPARE(hands.turn, turn);
    // Only the change counts: the same change from another speed gives the same hands.
    const Hands moving = SteerTowards({wanted_x + 3.0, wanted_y - 2.0}, {3.0, -2.0}, heading);
    QCOMPARE(moving.push, push);
    QCOMPARE(moving.turn, turn);
}

void TestSteering::speedLimit()
{
    const Vec cut = LimitSpeed({3.0, 4.0}, 1.5);
    QCOMPARE(cut.x, 0.9);
    QCOMPARE(cut.y, 1.2);
    const Vec kept = LimitSpeed({0.3, 0.4}, 1.5);
    QCOMPARE(kept.x, 0.3);
    QCOMPARE(kept.y, 0.4);
}

QTEST_APPLESS_MAIN(TestSteering)
#include "tst_steering.moc"
