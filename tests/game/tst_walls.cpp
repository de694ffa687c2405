// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exactcompare.h"
#include "walls.h"

#include <QPointF>
#include <QTest>

using namespace tamo::qbbl;

// Runs BounceOffWalls over a table of single contacts and compares what it leaves behind: the
// position and speed it changes in place, and the walls it reports. Each row added by bounce_data
// drives one run of bounce, which fetches the columns by name, so names and types must match on
// both sides.
class TstWalls : public QObject
{
    Q_OBJECT

private slots:
    void bounce_data();
    void bounce();
};

void TstWalls::bounce_data()
{
    QTest::addColumn<bool>("reached"); // the rule for a contact found where it happens
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPointF>("speed");
    QTest::addColumn<QPointF>("expected_position");
    QTest::addColumn<QPointF>("expected_speed");
    QTest::addColumn<QString>("walls"); // the walls met, as "lrtb"

    // The box of a 32-pixel disc's corner in 640 by 400: x from 0 to 608, y from 0 to 368.
    QTest::newRow("inside: nothing") << false << QPointF(100, 100) << QPointF(-3, 4)
                                     << QPointF(100, 100) << QPointF(-3, 4) << QString();
    QTest::newRow("beyond the left wall")
        << false << QPointF(-2, 100) << QPointF(-3, 0) << QPointF(0, 100) << QPointF(3, 0) << "l";
    // Only an outward speed is turned: dx = 1 stays 1 while x goes from -2 to 0, and the wall
    // still counts as met.
    QTest::newRow("beyond it, already heading back: put back, speed kept")
        << false << QPointF(-2, 100) << QPointF(1, 0) << QPointF(0, 100) << QPointF(1, 0) << "l";
    QTest::newRow("on the wall, heading out: strictly, left alone")
        << false << QPointF(0, 100) << QPointF(-1, 0) << QPointF(0, 100) << QPointF(-1, 0)
        << QString();
    // The same input as the row above under the other rule: x = 0 now counts as contact, so dx
    // goes from -1 to 1.
    QTest::newRow("on the wall, heading out: reached, turned")
        << true << QPointF(0, 100) << QPointF(-1, 0) << QPointF(0, 100) << QPointF(1, 0) << "l";
    QTest::newRow("on the right wall, heading in: reached, speed kept")
        << true << QPointF(608, 100) << QPointF(-2, 0) << QPointF(608, 100) << QPointF(-2, 0)
        << "r";
    QTest::newRow("bottom-right corner") << false << QPointF(610, 370) << QPointF(3, 4)
                                         << QPointF(608, 368) << QPointF(-3, -4) << "rb";
    QTest::newRow("top wall") << true << QPointF(50, -0.5) << QPointF(0, -7) << QPointF(50, 0)
                              << QPointF(0, 7) << "t";
}

void TstWalls::bounce()
{
    QFETCH(bool, reached);
    QFETCH(QPointF, position);
    QFETCH(QPointF, speed);
    QFETCH(QPointF, expected_position);
    QFETCH(QPointF, expected_speed);
    QFETCH(QString, walls);

    const WallBox box{0.0, 0.0, 608.0, 368.0};
    double x = position.x();
    double y = position.y();
    double dx = speed.x();
    double dy = speed.y();
    const WallHits hits =
        BounceOffWalls(box, reached ? WallTest::reached : WallTest::beyond, x, y, dx, dy);

    // The expected values are edges of the box, untouched inputs or speeds with the sign changed,
    // so there is no rounding to allow for.
    QCOMPARE_EXACT(x, expected_position.x());
    QCOMPARE_EXACT(y, expected_position.y());
    QCOMPARE_EXACT(dx, expected_speed.x());
    QCOMPARE_EXACT(dy, expected_speed.y());
    // The letters are joined in the fixed order l, r, t, b, so a row has to spell the corner "rb";
    // "br" would fail.
    QString met;
    met += hits.left ? "l" : "";
    met += hits.right ? "r" : "";
    met += hits.top ? "t" : "";
    met += hits.bottom ? "b" : "";
    QCOMPARE(met, walls);
    // Any() has to hold for a contact that left the speed alone too.
    QCOMPARE(hits.Any(), !walls.isEmpty());
}

QTEST_APPLESS_MAIN(TstWalls)
#include "tst_walls.moc"
