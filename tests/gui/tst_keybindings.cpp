// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which controls a key holds, with the bindings the controls dialog can store.

#include "control.h"
#include "controls.h"
#include "keybindings.h"

#include <QStringList>
#include <QTest>

using namespace tamo::qbbl;

namespace {

// "player/action" words, as "0/push 1/turn".
QString Describe(const std::vector<Control>& controls)
{
    QStringList words;
    // The words keep the order of the list, so comparing the strings checks the order of the
    // controls as well as which ones are held.
    for (const Control& control : controls) {
        words << QStringLiteral("%1/%2")
                     .arg(control.player)
                     .arg(control.action == Action::accelerate ? QStringLiteral("push")
                                                               : QStringLiteral("turn"));
    }
    // An empty list gives an empty string, which is what the rows for unbound keys expect.
    return words.join(QLatin1Char(' '));
}

} // namespace

class TestKeyBindings : public QObject
{
    Q_OBJECT

private slots:
    void controlsOf_data();
    void controlsOf();
    void defaults();
};

void TestKeyBindings::controlsOf_data()
{
    QTest::addColumn<QList<int>>("accel");
    QTest::addColumn<QList<int>>("turn");
    QTest::addColumn<int>("n_names");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");

    // The index in both lists is the player: entry 0 is red with W and D, entry 1 is blue with Up
    // and Right.
    const QList<int> accel{Qt::Key_W, Qt::Key_Up};
    const QList<int> turn{Qt::Key_D, Qt::Key_Right};
    QTest::newRow("red pushes") << accel << turn << 2 << int(Qt::Key_W) << "0/push";
    QTest::newRow("red turns") << accel << turn << 2 << int(Qt::Key_D) << "0/turn";
    QTest::newRow("blue pushes") << accel << turn << 2 << int(Qt::Key_Up) << "1/push";
    QTest::newRow("blue turns") << accel << turn << 2 << int(Qt::Key_Right) << "1/turn";
    QTest::newRow("unbound key") << accel << turn << 2 << int(Qt::Key_Q) << "";
    QTest::newRow("key code 0") << accel << turn << 2 << 0 << "";
    // Results are ordered by player first, and push before turn within a player. X at index 0 of
    // both lists therefore gives "0/push 0/turn".
    QTest::newRow("one key, both actions of red: push first")
        << QList<int>{Qt::Key_X, Qt::Key_Up} << QList<int>{Qt::Key_X, Qt::Key_Right} << 2
        << int(Qt::Key_X) << "0/push 0/turn";
    QTest::newRow("red's turn and blue's push: red first")
        << QList<int>{Qt::Key_W, Qt::Key_X} << QList<int>{Qt::Key_X, Qt::Key_Right} << 2
        << int(Qt::Key_X) << "0/turn 1/push";
    QTest::newRow("one key, both players")
        << QList<int>{Qt::Key_X, Qt::Key_X} << turn << 2 << int(Qt::Key_X) << "0/push 1/push";
    QTest::newRow("one key, every action")
        << QList<int>{Qt::Key_X, Qt::Key_X} << QList<int>{Qt::Key_X, Qt::Key_X} << 2
        << int(Qt::Key_X) << "0/push 0/turn 1/push 1/turn";
    // Up stands at index 1 of the push keys, but a single name makes player 0 the only one, so the
    // key holds nothing.
    QTest::newRow("only as many players as names") << accel << turn << 1 << int(Qt::Key_Up) << "";
    // Here two names and two push keys meet one turn key. The shortest list decides, so blue loses
    // the push on Up as well.
    QTest::newRow("only as many players as turn keys")
        << accel << QList<int>{Qt::Key_D} << 2 << int(Qt::Key_Up) << "";
    // Two names with empty key lists must give no controls, rather than a read past the end of the
    // lists.
    QTest::newRow("no keys at all") << QList<int>{} << QList<int>{} << 2 << int(Qt::Key_W) << "";
    // Leaving the program on F2 is the window's business; a binding of it still holds.
    QTest::newRow("F2 unbound") << accel << turn << 2 << int(Qt::Key_F2) << "";
    QTest::newRow("F2 bound like any key")
        << QList<int>{Qt::Key_F2, Qt::Key_Up} << turn << 2 << int(Qt::Key_F2) << "0/push";
}

void TestKeyBindings::controlsOf()
{
    QFETCH(QList<int>, accel);
    QFETCH(QList<int>, turn);
    QFETCH(int, n_names);
    QFETCH(int, key);
    QFETCH(QString, expected);

    // The braces fill the members in order, push keys before turn keys. Both are built from the
    // same kind of list, so swapping them would still compile and would exchange the two actions.
    Controls controls{{accel.begin(), accel.end()}, {turn.begin(), turn.end()}, {}};
    // Only the number of names matters to these rows, so all of them get the same text.
    controls.names.assign(static_cast<std::size_t>(n_names), "player");
    const KeyBindings bindings(controls);
    QCOMPARE(Describe(bindings.ControlsOf(key)), expected);
}

// W and D for red, Up and Right for blue, as the controls dialog starts.
void TestKeyBindings::defaults()
{
    const KeyBindings bindings;
    // QCOMPARE wants both sides to have the same type, hence the explicit std::size_t.
    QCOMPARE(bindings.GetPlayers(), std::size_t(2));
    QCOMPARE(Describe(bindings.ControlsOf(Qt::Key_W)), QStringLiteral("0/push"));
    QCOMPARE(Describe(bindings.ControlsOf(Qt::Key_D)), QStringLiteral("0/turn"));
    QCOMPARE(Describe(bindings.ControlsOf(Qt::Key_Up)), QStringLiteral("1/push"));
    QCOMPARE(Describe(bindings.ControlsOf(Qt::Key_Right)), QStringLiteral("1/turn"));
}

// Key codes are plain enum values and no widget is made, so a QCoreApplication is enough and the
// test needs no display.
QTEST_GUILESS_MAIN(TestKeyBindings)

#include "tst_keybindings.moc"
