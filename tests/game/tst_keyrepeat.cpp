// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyrepeat.h"

#include <QStringList>
#include <QTest>
#include <map>

using namespace tamo::qbbl;

namespace {

// Controls by number in the scripts: player * 2, plus one for the turn.
Control ControlOf(int number)
{
    return {static_cast<std::size_t>(number / 2),
            number % 2 == 0 ? Action::accelerate : Action::turn};
}

int NumberOf(Control control)
{
    return static_cast<int>(control.player) * 2 + (control.action == Action::turn ? 1 : 0);
}

// Sources by number in the scripts.
Source SourceOf(int number)
{
    const Source sources[] = {Source::keyboard, Source::pad, Source::computer};
    return sources[number - 1];
}

// Holds are written as scripts of "TICK:OP" words. Every op at TICK happens after that tick
// (at 0: before the first): "+C" presses control C from the keyboard, "+C/S" from source S
// (1 the keyboard, 2 a pad, 3 the computer), "-C" and "-C/S" release it, "!" releases
// everything. The result is what the players get: "TICK:C" for each press that says to act at
// once and for each repeat, in order.
QString Play(KeyRepeat& repeat, const QString& script, int ticks)
{
    std::multimap<int, QString> ops;
    for (const QString& word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto parts = word.split(QLatin1Char(':'));
        ops.emplace(parts[0].toInt(), parts[1]);
    }

    QStringList log;
    const auto run_ops = [&](int tick) {
        const auto [first, last] = ops.equal_range(tick);
        for (auto it = first; it != last; ++it) {
            const QString& op = it->second;
            if (op == QLatin1String("!")) {
                repeat.ReleaseAll();
                continue;
            }
            const auto fields = op.mid(1).split(QLatin1Char('/'));
            const int control = fields[0].toInt();
            const Source source = SourceOf(fields.size() > 1 ? fields[1].toInt() : 1);
            if (op.startsWith(QLatin1Char('+'))) {
                if (repeat.Press(ControlOf(control), source)) {
                    log << QStringLiteral("%1:%2").arg(tick).arg(control);
                }
            } else {
                repeat.Release(ControlOf(control), source);
            }
        }
    };

    run_ops(0);
    for (int tick = 1; tick <= ticks; ++tick) {
        repeat.Advance([&](Control control) {
            log << QStringLiteral("%1:%2").arg(tick).arg(NumberOf(control));
        });
        run_ops(tick);
    }
    return log.join(QLatin1Char(' '));
}

} // namespace

class TestKeyRepeat : public QObject
{
    Q_OBJECT

private slots:
    void holds_data();
    void holds();
    void timing_data();
    void timing();
    void releaseFromTheRepeat();
};

// A delay of five frames and a repeat every second frame, so that the ticks can be read off.
void TestKeyRepeat::holds_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one key held, then released") << "0:+0 12:-0"
                                                 << "0:0 5:0 7:0 9:0 11:0";
    QTest::newRow("released before the delay") << "0:+0 4:-0"
                                               << "0:0";
    QTest::newRow("released just after the first repeat") << "0:+0 5:-0"
                                                          << "0:0 5:0";
    QTest::newRow("pressed together") << "0:+0 0:+1 9:-0 9:-1"
                                      << "0:0 0:1 5:0 5:1 7:0 7:1 9:0 9:1";
    QTest::newRow("second pressed during the first's delay")
        << "0:+0 2:+1 14:-0 14:-1"
        << "0:0 2:1 5:0 7:0 7:1 9:0 9:1 11:0 11:1 13:0 13:1";
    QTest::newRow("second pressed during the first's delay, other order")
        << "0:+1 3:+0 14:-1 14:-0"
        << "0:1 3:0 5:1 7:1 8:0 9:1 10:0 11:1 12:0 13:1 14:0";
    QTest::newRow("second pressed while the first repeats")
        << "0:+0 8:+1 16:-1 16:-0"
        << "0:0 5:0 7:0 8:1 9:0 11:0 13:0 13:1 15:0 15:1";
    QTest::newRow("second released, the first stays down")
        << "0:+0 3:+1 9:-1 16:-0"
        << "0:0 3:1 5:0 7:0 8:1 9:0 11:0 13:0 15:0";
    QTest::newRow("first released, the second stays down")
        << "0:+0 3:+1 9:-0 16:-1"
        << "0:0 3:1 5:0 7:0 8:1 9:0 10:1 12:1 14:1 16:1";
    QTest::newRow("pressed again after a release: a new delay") << "0:+0 6:-0 8:+0 16:-0"
                                                                << "0:0 5:0 8:0 13:0 15:0";
    QTest::newRow("everything released, then pressed again") << "0:+0 1:+2 8:! 10:+2 16:-2"
                                                             << "0:0 1:2 5:0 6:2 7:0 8:2 10:2 15:2";
    QTest::newRow("a second source adds no presses") << "0:+0/1 3:+0/2 7:-0/1 12:-0/2"
                                                     << "0:0 5:0 7:0 9:0 11:0";
    QTest::newRow("a source pressing a control it holds adds nothing") << "0:+0 3:+0 4:+0 6:-0"
                                                                       << "0:0 5:0";
    QTest::newRow("a release by a source that does not hold it") << "0:+0/1 3:-0/2 4:-1 8:-0/1"
                                                                 << "0:0 5:0 7:0";
    QTest::newRow("the last source decides, whichever it is") << "0:+0/2 1:+0/1 6:-0/2 10:-0/1"
                                                              << "0:0 5:0 7:0 9:0";
}

void TestKeyRepeat::holds()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);

    KeyRepeat repeat(100, 25.0);
    QCOMPARE(Play(repeat, script, 20), expected);
    for (int control = 0; control < 4; ++control) {
        QVERIFY2(!repeat.IsHeld(ControlOf(control)), qPrintable(QString::number(control)));
    }
}

// One control held for TICKS frames: the ticks of its repeats.
void TestKeyRepeat::timing_data()
{
    QTest::addColumn<int>("delay_ms");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("expected");

    // 30 a second is a repeat every 33 1/3 ms: three in every five frames.
    QTest::newRow("500 ms, 30/s") << 500 << 30.0 << 40
                                  << "0:0 25:0 27:0 29:0 30:0 32:0 34:0 35:0 37:0 39:0 40:0";
    QTest::newRow("X11's 660 ms, 25/s") << 660 << 25.0 << 40 << "0:0 33:0 35:0 37:0 39:0";
    QTest::newRow("a delay between frames: the frame after it")
        << 110 << 25.0 << 10 << "0:0 6:0 8:0 10:0";
    QTest::newRow("7/s, a repeat every 7 1/7 frames")
        << 100 << 7.0 << 30 << "0:0 5:0 13:0 20:0 27:0";
    QTest::newRow("50/s: one every frame") << 100 << 50.0 << 8 << "0:0 5:0 6:0 7:0 8:0";
    QTest::newRow("100/s: two every frame") << 100 << 100.0 << 7 << "0:0 5:0 6:0 6:0 7:0 7:0";
    QTest::newRow("no delay: the first repeat in the next frame")
        << 0 << 25.0 << 6 << "0:0 1:0 3:0 5:0";
    QTest::newRow("a negative delay: the same") << -300 << 25.0 << 6 << "0:0 1:0 3:0 5:0";
    QTest::newRow("rate 0: no repeat") << 100 << 0.0 << 40 << "0:0";
    QTest::newRow("a negative rate: no repeat") << 100 << -5.0 << 40 << "0:0";
}

void TestKeyRepeat::timing()
{
    QFETCH(int, delay_ms);
    QFETCH(double, rate);
    QFETCH(int, ticks);
    QFETCH(QString, expected);

    KeyRepeat repeat(delay_ms, rate);
    QCOMPARE(Play(repeat, QStringLiteral("0:+0"), ticks), expected);
}

// What a caller does on a repeat may change what is held in the middle of the frame: a control
// let go of there gets no repeat after that, even one that fell due in the same frame.
void TestKeyRepeat::releaseFromTheRepeat()
{
    KeyRepeat repeat(20, 50.0);
    for (int control = 0; control < 3; ++control) {
        QVERIFY(repeat.Press(ControlOf(control)));
    }
    QStringList log;
    repeat.Advance([&](Control control) {
        const int number = NumberOf(control);
        log << QString::number(number);
        repeat.Release(control);
        repeat.Release(ControlOf(number + 1));
    });
    QCOMPARE(log.join(QLatin1Char(' ')), QStringLiteral("0 2"));
    for (int control = 0; control < 3; ++control) {
        QVERIFY(!repeat.IsHeld(ControlOf(control)));
    }
    repeat.Advance([&](Control control) { QFAIL(qPrintable(QString::number(NumberOf(control)))); });
}

QTEST_GUILESS_MAIN(TestKeyRepeat)

#include "tst_keyrepeat.moc"
