// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The players' hands on a match without a window: X11's repeat pairs, synthetic events, the
// pads, letting go of everything, a waiting match, and what Escape, Pause and F2 ask of the
// window.

#include "arena.h"
#include "control.h"
#include "controls.h"
#include "keybindings.h"
#include "match.h"
#include "matchinput.h"
#include "pads.h"

#include <QStringList>
#include <QTest>
#include <set>

using namespace tamo::qbbl;

// Feeds MatchInput scripted key, pad and window events and checks which controls act in the match
// and which WindowRequest comes back. For the held rows, Play() carries out a line of steps,
// Acted() runs one more frame and Held() a longer stretch, which tells a fresh press from a
// control still held. BeforeFrame() has to come ahead of each Match::Frame(), because a release
// may wait until then for a press that takes it back. Requests are only returned to the caller, so
// no window is needed.
Q_DECLARE_METATYPE(tamo::qbbl::WindowRequest)
Q_DECLARE_METATYPE(tamo::qbbl::PadButton)

namespace {

// More than the repeat's delay: a control still held by then has repeated.
constexpr int frames_to_repeat = 40;

// Writes a control as player and action, such as 0/push. Whatever is not accelerate comes out as
// turn, so a new action would need its own word here.
QString Describe(Control control)
{
    return QStringLiteral("%1/%2")
        .arg(control.player)
        .arg(control.action == Action::accelerate ? QStringLiteral("push")
                                                  : QStringLiteral("turn"));
}

// Keeps the order it is given. An empty list gives an empty string, which is what the rows expect
// when nothing acts.
QString Describe(const std::vector<Control>& controls)
{
    QStringList words;
    for (const Control control : controls) {
        words << Describe(control);
    }
    return words.join(QLatin1Char(' '));
}

// The controls that acted since the last frame, in order, after one more frame.
QString Acted(Match& match, MatchInput& input)
{
    // Settles the releases that no press has taken back. Without this call first, a key let go of
    // would still count as down in the coming frame.
    input.BeforeFrame();
    match.Frame();
    return Describe(match.GetActed());
}

// The controls that act in the next frames, which, with no one pressing, are those held.
QString Held(Match& match, MatchInput& input)
{
    // The set keeps each control once, however often it repeats, and sorts them, so the rows can
    // name a fixed order such as 0/push 0/turn 1/push.
    std::set<Control> acted;
    // Run this after Acted(), which uses up the fresh presses. A key pressed and let go of before
    // a frame still acts once, and would otherwise pass for one that is held.
    for (int i = 0; i != frames_to_repeat; ++i) {
        input.BeforeFrame();
        match.Frame();
        acted.insert(match.GetActed().begin(), match.GetActed().end());
    }
    return Describe(std::vector<Control>(acted.begin(), acted.end()));
}

// A letter not listed becomes PadButton::other without any error, so a mistyped step looks like a
// button that does nothing. KeyOf() does the same with Q.
PadButton ButtonOf(QChar letter)
{
    switch (letter.toLatin1()) {
    case 'A':
        return PadButton::south;
    case 'B':
        return PadButton::east;
    case 'R':
        return PadButton::right_shoulder;
    case 'K':
        return PadButton::back;
    default:
        return PadButton::other;
    }
}

int KeyOf(QChar letter)
{
    switch (letter.toLatin1()) {
    case 'W':
        return Qt::Key_W;
    case 'D':
        return Qt::Key_D;
    case 'U':
        return Qt::Key_Up;
    default:
        return Qt::Key_Q;
    }
}

// Plays STEPS, separated by spaces:
//   +W@5 / -W@5  key W (W, D, U for Up, Q unbound) down or up at time 5 (0: synthetic);
//                a trailing "r" marks the desktop's own repeat
//   pA0+ / pA0-  pad button (A, B, R right shoulder, K Back) of player 0 down or up
//   px0          the pad of player 0 pulled out
//   f            a frame
//   wait / play  the match waits, or plays on
//   lose         the window loses the keyboard
void Play(Match& match, MatchInput& input, const QString& steps)
{
    // The order of the branches matters: "play" and "px0" also start with p and have to be caught
    // before the one for pad buttons.
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("f")) {
            input.BeforeFrame();
            match.Frame();
        } else if (step == QLatin1String("wait") || step == QLatin1String("play")) {
            input.SetWaiting(step == QLatin1String("wait"));
        } else if (step == QLatin1String("lose")) {
            input.LetGoOfEverything();
        } else if (step.startsWith(QLatin1String("px"))) {
            (void)input.PadChanged(
                {PadEvent::Kind::disconnected, step.mid(2).toInt(), PadButton::other});
        } else if (step.startsWith(QLatin1Char('p'))) {
            const auto kind = step.endsWith(QLatin1Char('+')) ? PadEvent::Kind::pressed
                                                              : PadEvent::Kind::released;
            // Drops the p and the letter in front and the sign at the end. Of the 4 characters in
            // pA0+ that leaves 0, and of the 5 in pA-1+ it leaves -1, a player who does not exist.
            const int player = step.mid(2, step.size() - 3).toInt();
            (void)input.PadChanged({kind, player, ButtonOf(step.at(1))});
        } else {
            const int key = KeyOf(step.at(1));
            const bool repeat = step.endsWith(QLatin1Char('r'));
            QString time = step.mid(3);
            // The r has to go before the number is read: toULongLong() gives 0 for "9r", and time
            // 0 would make the event a synthetic one.
            time.remove(QLatin1Char('r'));
            if (step.startsWith(QLatin1Char('+'))) {
                (void)input.KeyPressed(key, time.toULongLong(), repeat);
            } else {
                input.KeyReleased(key, time.toULongLong(), repeat);
            }
        }
    }
}

// With no pilots set, a control acts only when a test presses it.
Match TwoPeople()
{
    return {MakeGame(ArenaSettings()), Pilots{}, 1};
}

} // namespace

// The test slots build a new match and a new input for every row, so no key stays down from one
// row to the next.
class TestMatchInput : public QObject
{
    Q_OBJECT

private slots:
    void held_data();
    void held();
    void requests_data();
    void requests();
    void padRequests_data();
    void padRequests();
};

void TestMatchInput::held_data()
{
    QTest::addColumn<QString>("steps");
    // What acted from the last frame of the steps to the next one, and what is held then.
    QTest::addColumn<QString>("acted");
    QTest::addColumn<QString>("held");

    // The press acts in the next frame and, as nothing lets go of it, repeats in the frames after
    // that, so both columns name it.
    QTest::newRow("a press holds") << "+W@5"
                                   << "0/push"
                                   << "0/push";
    QTest::newRow("let go in a later frame") << "+W@5 f -W@9 f"
                                             << ""
                                             << "";
    // X11 reports the repeat of a held key as a release and a press with the same time. The press
    // at 9 takes back the release at 9, so the push neither stops nor acts anew.
    QTest::newRow("X11's release and press at one time: still held") << "+W@5 f -W@9 +W@9"
                                                                     << ""
                                                                     << "0/push";
    // A difference of 1 is enough: the press at 10 does not take back the release at 9, so the
    // push ends and a new one acts.
    QTest::newRow("release and press at other times: let go, pressed again") << "+W@5 f -W@9 +W@10"
                                                                             << "0/push"
                                                                             << "0/push";
    QTest::newRow("a release with no press by the frame") << "+W@5 -W@9 f"
                                                          << ""
                                                          << "";
    // A waiting release belongs to its own key, so D's press at 9 leaves W's release standing. D
    // was already down, so its second press does not act.
    QTest::newRow("the pair of another key does not take it back") << "+W@5 +D@5 f -W@9 +D@9"
                                                                   << ""
                                                                   << "0/turn";
    QTest::newRow("the desktop's marked repeats change nothing") << "+W@5 f -W@9r +W@9r"
                                                                 << ""
                                                                 << "0/push";
    QTest::newRow("a marked repeat is no press") << "+W@5r"
                                                 << ""
                                                 << "";
    // Both events have time 0, yet they are no repeat pair: a synthetic release does not wait. The
    // press came before the frame and still acts once.
    QTest::newRow("a synthetic release lets go at once") << "+W@0 -W@0"
                                                         << "0/push"
                                                         << "";
    QTest::newRow("both players hold at once") << "+W@5 +U@6 f +D@7"
                                               << "0/turn"
                                               << "0/push 0/turn 1/push";
    QTest::newRow("an unbound key holds nothing") << "+Q@5"
                                                  << ""
                                                  << "";
    // Letting go does not undo presses already made: both pushes act once in the next frame and
    // then stop.
    QTest::newRow("losing the keyboard lets every key go") << "+W@5 +U@6 lose"
                                                           << "0/push 1/push"
                                                           << "";
    // A key presses a control once between two frames: the new press acts after the next one.
    QTest::newRow("losing it drops the pending release: a press at its time is a new one")
        << "+W@5 -W@9 lose +W@9"
        << "0/push"
        << "0/push";
    QTest::newRow("a press after losing the keyboard holds again") << "+W@5 lose +W@12"
                                                                   << "0/push"
                                                                   << "0/push";
    // The first press acts in the f and the second in the frame after it. Without the f, as in the
    // row above, both fall between the same two frames and act once.
    QTest::newRow("the new press after losing it acts a frame later") << "+W@5 lose +W@12 f"
                                                                      << "0/push"
                                                                      << "0/push";
    // The press is dropped, not kept for later: nothing acts once the match plays on, though W was
    // never let go of.
    QTest::newRow("a waiting match takes no presses") << "wait +W@5 play"
                                                      << ""
                                                      << "";
    // Releases have to get through during a wait, or a key let go of meanwhile would still be held
    // when play goes on.
    QTest::newRow("a waiting match still lets go") << "+W@5 wait -W@0 play"
                                                   << "0/push"
                                                   << "";
    QTest::newRow("pad A pushes") << "pA1+"
                                  << "1/push"
                                  << "1/push";
    QTest::newRow("pad B turns") << "pB0+"
                                 << "0/turn"
                                 << "0/turn";
    QTest::newRow("pad B up: let go") << "pB0+ f pB0-"
                                      << ""
                                      << "";
    // Two buttons work the same turn, which lasts until the last of them is up. It had already
    // acted in the f, so nothing acts anew.
    QTest::newRow("B and the right shoulder: the turn stays while one is down")
        << "pB0+ pR0+ f pB0-"
        << ""
        << "0/turn";
    QTest::newRow("both up: the turn stops") << "pB0+ pR0+ f pB0- pR0-"
                                             << ""
                                             << "";
    QTest::newRow("a button up never seen down lets nothing go") << "pA0+ f pB0-"
                                                                 << ""
                                                                 << "0/push";
    // The same holds across devices: the pad keeps up the push that the key has let go of.
    QTest::newRow("a key and a pad on one control: the key up, the pad holds") << "+W@0 pA0+ f -W@0"
                                                                               << ""
                                                                               << "0/push";
    // Only the controls of player 0 are let go of. All three presses were made before the frame,
    // so each still acts once.
    QTest::newRow("a pad pulled out lets go of its player") << "pA0+ pB0+ pA1+ px0"
                                                            << "0/push 0/turn 1/push"
                                                            << "1/push";
    // The players are 0 and 1, and a number on either side of them is ignored.
    QTest::newRow("a pad beyond the players does nothing") << "pA-1+ pA2+"
                                                           << ""
                                                           << "";
    QTest::newRow("a waiting match takes no pad presses") << "wait pA0+ play"
                                                          << ""
                                                          << "";
    QTest::newRow("losing the keyboard lets the pads go") << "pA0+ lose"
                                                          << "0/push"
                                                          << "";
}

void TestMatchInput::held()
{
    QFETCH(QString, steps);
    QFETCH(QString, acted);
    QFETCH(QString, held);

    Match match = TwoPeople();
    MatchInput input(match, KeyBindings());
    Play(match, input, steps);
    QCOMPARE(Acted(match, input), acted);
    QCOMPARE(Held(match, input), held);
}

// The push keys are listed by player, player 0 first. One column serves for both what acts next
// and what stays held, since a single press with no release gives the same for the two.
void TestMatchInput::requests_data()
{
    QTest::addColumn<QList<int>>("push_keys");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("desktop_repeat");
    QTest::addColumn<WindowRequest>("request");
    QTest::addColumn<QString>("held");

    const QList<int> usual{Qt::Key_W, Qt::Key_Up};
    QTest::newRow("Escape closes")
        << usual << int(Qt::Key_Escape) << false << WindowRequest::close << "";
    // Escape and Pause belong to the window even when a player has bound them, and the push gets
    // nothing. P gives way to the binding instead, and F2 does both.
    QTest::newRow("Escape bound to a push still only closes")
        << QList<int>{Qt::Key_Escape, Qt::Key_Up} << int(Qt::Key_Escape) << false
        << WindowRequest::close << "";
    QTest::newRow("Pause pauses") << usual << int(Qt::Key_Pause) << false << WindowRequest::pause
                                  << "";
    QTest::newRow("Pause bound to a push still only pauses")
        << QList<int>{Qt::Key_Pause, Qt::Key_Up} << int(Qt::Key_Pause) << false
        << WindowRequest::pause << "";
    // For keyboards without Pause: P, unless a player plays with it.
    QTest::newRow("P pauses") << usual << int(Qt::Key_P) << false << WindowRequest::pause << "";
    QTest::newRow("P bound to a push pushes and pauses nothing")
        << QList<int>{Qt::Key_P, Qt::Key_Up} << int(Qt::Key_P) << false << WindowRequest::none
        << "0/push";
    // A key held down asks only once. Since the same request both pauses and plays on, repeats
    // would switch the match back and forth.
    QTest::newRow("the desktop's repeat of P asks nothing")
        << usual << int(Qt::Key_P) << true << WindowRequest::none << "";
    QTest::newRow("F2 quits") << usual << int(Qt::Key_F2) << false << WindowRequest::quit << "";
    QTest::newRow("F2 bound to a push pushes, then quits")
        << QList<int>{Qt::Key_F2, Qt::Key_Up} << int(Qt::Key_F2) << false << WindowRequest::quit
        << "0/push";
    QTest::newRow("a played key asks nothing")
        << usual << int(Qt::Key_W) << false << WindowRequest::none << "0/push";
    QTest::newRow("the desktop's repeat of Escape asks nothing")
        << usual << int(Qt::Key_Escape) << true << WindowRequest::none << "";
    QTest::newRow("the desktop's repeat of F2 asks nothing")
        << usual << int(Qt::Key_F2) << true << WindowRequest::none << "";
}

void TestMatchInput::requests()
{
    QFETCH(QList<int>, push_keys);
    QFETCH(int, key);
    QFETCH(bool, desktop_repeat);
    QFETCH(WindowRequest, request);
    QFETCH(QString, held);

    Controls controls = KeyBindings::DefaultControls();
    // Replaces the default push keys of both players, so W pushes only in the rows that list it.
    // The keys for turning stay as they were.
    controls.keys_accel.assign(push_keys.begin(), push_keys.end());
    Match match = TwoPeople();
    MatchInput input(match, KeyBindings(controls));
    QCOMPARE(input.KeyPressed(key, 0, desktop_repeat), request);
    QCOMPARE(Acted(match, input), held);
    QCOMPARE(Held(match, input), held);
}

// Start asks for the same thing whether the match plays or waits. Whoever receives the request has
// to tell pausing from playing on.
void TestMatchInput::padRequests_data()
{
    QTest::addColumn<PadButton>("button");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<WindowRequest>("request");

    QTest::newRow("Start pauses") << PadButton::start << true << false << WindowRequest::pause;
    // A waiting match takes no presses for its controls, but Start still has to be answered, or a
    // pad could not end the pause.
    QTest::newRow("Start plays on") << PadButton::start << true << true << WindowRequest::pause;
    QTest::newRow("Start let go of") << PadButton::start << false << false << WindowRequest::none;
    QTest::newRow("Back closes") << PadButton::back << true << false << WindowRequest::close;
    QTest::newRow("A pushes") << PadButton::south << true << false << WindowRequest::none;
}

void TestMatchInput::padRequests()
{
    QFETCH(PadButton, button);
    QFETCH(bool, pressed);
    QFETCH(bool, waiting);
    Match match = TwoPeople();
    MatchInput input(match, KeyBindings());
    input.SetWaiting(waiting);
    QTEST(
        input.PadChanged({pressed ? PadEvent::Kind::pressed : PadEvent::Kind::released, 0, button}),
        "request");
}

// The tests use key codes and pad events as plain values, so an application without a GUI is
// enough to run them.
QTEST_GUILESS_MAIN(TestMatchInput)
#include "tst_matchinput.moc"
