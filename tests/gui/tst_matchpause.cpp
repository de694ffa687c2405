// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When a match waits and why, from the Pause key and its window's state, without a window.

#include "matchpause.h"

#include <QStringList>
#include <QTest>

using namespace tamo::qbbl;

namespace {

// Gives the word used in the changes column. The switch has no default, so compilers that check
// enum switches can point out a value added later.
QString Describe(MatchPause::Change change)
{
    switch (change) {
    case MatchPause::Change::none:
        return QStringLiteral("none");
    case MatchPause::Change::began:
        return QStringLiteral("began");
    case MatchPause::Change::ended:
        return QStringLiteral("ended");
    case MatchPause::Change::cause_changed:
        return QStringLiteral("changed");
    }
    return {};
}

// An empty cause means that the match is running. Any cause other than the Pause key reads as
// "window", so a third cause would need its own word here.
QString Describe(std::optional<PauseCause> cause)
{
    if (!cause) {
        return QStringLiteral("playing");
    }
    return *cause == PauseCause::pause_key ? QStringLiteral("key") : QStringLiteral("window");
}

} // namespace

// Plays each row's steps through a fresh MatchPause and checks both the change reported at every
// step and the state left at the end. The two can differ: a step may report no change while the
// match goes on waiting.
class TestMatchPause : public QObject
{
    Q_OBJECT

private slots:
    void changes_data();
    void changes();
};

void TestMatchPause::changes_data()
{
    // Steps: "key" (the Pause key), "new" (a new match: "Play again"), "active", "inactive",
    // "minimized", "restored".
    QTest::addColumn<QString>("steps");
    // What each step changed, and why the match waits after the last one.
    QTest::addColumn<QString>("changes");
    // One word per step is expected in the changes column, in the same order, while this column
    // describes only the final state.
    QTest::addColumn<QString>("cause");

    // The window state here equals the one after "active inactive" below, yet no wait begins, so
    // MatchPause has to remember whether the window was ever active.
    QTest::newRow("shown behind another window, never active") << "inactive"
                                                               << "none"
                                                               << "playing";
    QTest::newRow("in front") << "active"
                              << "none"
                              << "playing";
    QTest::newRow("losing the keyboard waits") << "active inactive"
                                               << "none began"
                                               << "window";
    QTest::newRow("back in front plays on") << "active inactive active"
                                            << "none began ended"
                                            << "playing";
    // Unlike a missing keyboard focus, being minimised starts a wait without the window having
    // been active first.
    QTest::newRow("minimised before ever active waits") << "minimized"
                                                        << "began"
                                                        << "window";
    QTest::newRow("restored plays on") << "minimized restored"
                                       << "began ended"
                                       << "playing";
    QTest::newRow("Pause waits") << "active key"
                                 << "none began"
                                 << "key";
    QTest::newRow("Pause again plays on") << "active key key"
                                          << "none began ended"
                                          << "playing";
    // The key's wait outranks the window's: losing and regaining focus changes neither the waiting
    // nor its cause, and only another key press or a new match lifts it.
    QTest::newRow("Pause holds through losing and getting back the keyboard")
        << "active key inactive active"
        << "none began none none"
        << "key";
    // The second press drops the key's wait, but the window is still behind, so the cause moves
    // from key to window instead of the wait ending.
    QTest::newRow("Pause again with the window behind: it waits for the window")
        << "active key inactive key"
        << "none began none changed"
        << "window";
    QTest::newRow("then back in front plays on") << "active key inactive key active"
                                                 << "none began none changed ended"
                                                 << "playing";
    // While the window is the cause, a key press does not resume the match; it takes over as the
    // cause, and the wait would then outlast the window's return.
    QTest::newRow("Pause while behind: the key's wait") << "active inactive key"
                                                        << "none began changed"
                                                        << "key";
    QTest::newRow("a new match after Pause plays") << "active key new"
                                                   << "none began ended"
                                                   << "playing";
    QTest::newRow("a new match behind another window still waits for it")
        << "active key inactive new"
        << "none began none changed"
        << "window";
    // The new match forgets the earlier press, so the next one starts a wait rather than being
    // taken as the second press that ends it.
    QTest::newRow("a new match, then Pause waits again") << "active key new key"
                                                         << "none began ended began"
                                                         << "key";
}

void TestMatchPause::changes()
{
    QFETCH(QString, steps);
    QFETCH(QString, changes);
    QFETCH(QString, cause);

    MatchPause pause;
    // Kept across the steps of a row, so changing one flag leaves the other as an earlier step set
    // it.
    WindowState window;
    QStringList seen;
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("key")) {
            seen << Describe(pause.PauseKey(window));
            // Key and new-match steps report their own change, so they skip WindowChanged below; a
            // second report would add a word and break the match with the changes column.
            continue;
        }
        if (step == QLatin1String("new")) {
            seen << Describe(pause.ForgetPauseKey(window));
            continue;
        }
        if (step == QLatin1String("active") || step == QLatin1String("inactive")) {
            window.active = step == QLatin1String("active");
        } else {
            // Any word not handled above lands here and counts as "restored" unless it is
            // "minimized".
            window.minimized = step == QLatin1String("minimized");
        }
        seen << Describe(pause.WindowChanged(window));
    }
    QCOMPARE(seen.join(QLatin1Char(' ')), changes);
    QCOMPARE(Describe(pause.GetCause()), cause);
    // IsWaiting must agree with GetCause: the match waits exactly when there is a cause.
    QCOMPARE(pause.IsWaiting(), cause != QLatin1String("playing"));
}

// No GUI application is created, since window state is passed in as plain values and the test can
// run without a display.
QTEST_GUILESS_MAIN(TestMatchPause)
#include "tst_matchpause.moc"
