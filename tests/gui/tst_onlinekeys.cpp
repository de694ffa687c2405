// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One side's hands in an online match: either set of keys and any pad steer its one player, and
// an action lets go only once nothing holds it any more.

#include "keybindings.h"
#include "onlinekeys.h"
#include "pads.h"

#include <QTest>

using namespace tamo::qbbl;

namespace {

// Steps: "kW+" key W down, "kW-" up; "p0A+" pad 0's A down, "p1B-" pad 1's B up, "p0R+" its
// right shoulder, "p0S+" Start; "p0x" pad 0 pulled out. What each step started or stopped is
// written "+push", "-turn" and so on, space-separated.
QString Apply(OnlineKeys& keys, const QString& step)
{
    std::vector<Action> started;
    std::vector<Action> stopped;
    if (step.startsWith(QLatin1Char('k'))) {
        const int key = step.at(1) == QLatin1Char('W') ? Qt::Key_W : Qt::Key_Up;
        if (step.endsWith(QLatin1Char('+'))) {
            started = keys.Press(key);
        } else {
            stopped = keys.Release(key);
        }
    } else {
        const int pad = step.at(1).digitValue();
        if (step.at(2) == QLatin1Char('x')) {
            stopped = keys.PadGone(pad);
        } else {
            const QChar letter = step.at(2);
            const PadButton button = letter == QLatin1Char('A')   ? PadButton::south
                                     : letter == QLatin1Char('B') ? PadButton::east
                                     : letter == QLatin1Char('R') ? PadButton::right_shoulder
                                                                  : PadButton::start;
            if (step.endsWith(QLatin1Char('+'))) {
                started = keys.PadPressed(pad, button);
            } else {
                stopped = keys.PadReleased(pad, button);
            }
        }
    }
    QStringList said;
    for (const Action action : started) {
        said << (action == Action::accelerate ? QStringLiteral("+push") : QStringLiteral("+turn"));
    }
    for (const Action action : stopped) {
        said << (action == Action::accelerate ? QStringLiteral("-push") : QStringLiteral("-turn"));
    }
    return said.join(QLatin1Char(' '));
}

} // namespace

class TestOnlineKeys : public QObject
{
    Q_OBJECT

private slots:
    void heldWhileAnythingHolds_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("a pad's A pushes")
            << QStringList{"p0A+", "p0A-"} << QStringList{"+push", "-push"};
        QTest::newRow("the second pad steers this side as well")
            << QStringList{"p1A+", "p1A-"} << QStringList{"+push", "-push"};
        QTest::newRow("B and the right shoulder turn, until both are up")
            << QStringList{"p0B+", "p0R+", "p0B-", "p0R-"} << QStringList{"+turn", "", "", "-turn"};
        QTest::newRow("a key and a pad on one action")
            << QStringList{"kW+", "p0A+", "kW-", "p0A-"} << QStringList{"+push", "", "", "-push"};
        QTest::newRow("either set of keys and a pad")
            << QStringList{"kW+", "kU+", "p1A+", "kW-", "kU-", "p1A-"}
            << QStringList{"+push", "", "", "", "", "-push"};
        QTest::newRow("a pad pulled out lets go of what it held")
            << QStringList{"p0A+", "p0B+", "p0x", "p0A-"}
            << QStringList{"+push", "+turn", "-push -turn", ""};
        QTest::newRow("a pulled pad leaves the keys' hold")
            << QStringList{"kW+", "p0A+", "p0x", "kW-"} << QStringList{"+push", "", "", "-push"};
        QTest::newRow("Start steers nothing") << QStringList{"p0S+", "p0S-"} << QStringList{"", ""};
        QTest::newRow("a release never seen going down")
            << QStringList{"p0A-", "kW-"} << QStringList{"", ""};
    }
    void heldWhileAnythingHolds()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, said);
        OnlineKeys keys{KeyBindings()};
        QStringList heard;
        for (const QString& step : steps) {
            heard << Apply(keys, step);
        }
        QCOMPARE(heard, said);
    }
};

QTEST_GUILESS_MAIN(TestOnlineKeys)
#include "tst_onlinekeys.moc"
