// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Online matches in the windows, host and joiner in one process over loopback: the dialog's
// messages, a match whose keys steer each side's own player on both screens, pause from either
// side, the focus lost without a pause, and a side that leaves.

#include "arena.h"
#include "connection.h"
#include "frame.h"
#include "keybindings.h"
#include "match.h"
#include "playdevices.h"
#include "qtonlinedialog.h"
#include "qtonlinematchdialog.h"
#include "recentreplays.h"
#include "replayfile.h"
#include "replayplayer.h"
#include "session.h"
#include "virtualpad.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <memory>

using namespace tamo::qbbl;

namespace {

// How long both match windows may take to open. wrongCodeGetsNoAnswer() allows twice this, as the
// joiner has to give up first.
constexpr int handshake_ms = 5000;

// A UDP port free on loopback right now.
int FreePort()
{
    // Port 0 lets the system pick a free one. The socket closes on return, which is what lets a
    // host bind the same number afterwards.
    QUdpSocket socket;
    socket.bind(QHostAddress::LocalHost, 0);
    return socket.localPort();
}

// The default keys with two names, red's first. In an online match each side brings only its own
// player's: Ann from the host's pair and Bob from the joiner's, so the x and y given in Online
// must not turn up in the match.
Controls Named(const char* red, const char* blue)
{
    Controls controls = KeyBindings::DefaultControls();
    controls.names = {red, blue};
    return controls;
}

// The dialog asks for the setup and the controls through callbacks. The second keeps its own copy
// of the controls, since it can be called after this function has returned.
std::unique_ptr<QtOnlineDialog> Dialog(Controls controls)
{
    auto dialog = std::make_unique<QtOnlineDialog>(
        [] {
            return net::MatchSetup{DefaultArena(), MatchRule(), 1};
        },
        [controls] { return controls; });
    dialog->show();
    return dialog;
}

template <typename T> T* Child(QWidget& window, const char* name)
{
    return window.findChild<T*>(QLatin1String(name));
}

QString Status(QWidget& dialog)
{
    return Child<QLabel>(dialog, "label_status")->text();
}

// Fills in the form and presses Join, as a player would. The answer of a host comes later, through
// the event loop, while a complaint about the input must be in the status when this returns.
void Join(QtOnlineDialog& dialog, const QString& address, int port, const QString& code)
{
    Child<QComboBox>(dialog, "combo_join_address")->setEditText(address);
    Child<QSpinBox>(dialog, "spin_join_port")->setValue(port);
    Child<QLineEdit>(dialog, "edit_join_code")->setText(code);
    Child<QPushButton>(dialog, "button_join")->click();
}

// A host and a joiner whose match windows are open.
struct Online
{
    std::unique_ptr<QtOnlineDialog> host = Dialog(Named("Ann", "x"));
    std::unique_ptr<QtOnlineDialog> joiner = Dialog(Named("y", "Bob"));

    // Hosts on a free port and joins it with the code the host shows. False if the host doesn't
    // listen on that port or the windows don't both open in time; HostWindow() and JoinerWindow()
    // dereference the windows, so they may be used only after true.
    bool Start()
    {
        const int port = FreePort();
        Child<QSpinBox>(*host, "spin_host_port")->setValue(port);
        Child<QPushButton>(*host, "button_host")->click();
        if (host->GetListeningPort() != port) {
            return false;
        }
        Join(*joiner, QStringLiteral("127.0.0.1"), port, host->GetJoinCode());
        // Both dialogs live in this thread, so their windows can open only while the wait runs the
        // event loop.
        return QTest::qWaitFor(
            [this] { return host->GetMatchWindow() && joiner->GetMatchWindow(); }, handshake_ms);
    }
    QtOnlineMatchDialog& HostWindow() { return *host->GetMatchWindow(); }
    QtOnlineMatchDialog& JoinerWindow() { return *joiner->GetMatchWindow(); }
};

double Speed(const net::Session& session, std::size_t player)
{
    return session.GetConfirmed().GetGame().GetPlayers().at(player).GetSpeed();
}

} // namespace

// The match tests play both ends themselves: Online opens a host and a joiner dialog, and the two
// get on while a QTRY macro or qWait() runs the event loop. Keys go to one window and the effect
// is looked for in the other side's session, which shows that the input crossed the link. The
// tests before them stay in the dialogs, and no match window opens.
class TstOnline : public QObject
{
    Q_OBJECT

private slots:
    void badInputIsSaid_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("said");
        QTest::newRow("no code") << "127.0.0.1"
                                 << ""
                                 << "eight letters and digits";
        QTest::newRow("a code too short") << "127.0.0.1"
                                          << "7KQ2"
                                          << "eight letters and digits";
        QTest::newRow("no address") << ""
                                    << "7KQ2-M9XD"
                                    << "Type the host's address";
    }
    void badInputIsSaid()
    {
        QFETCH(QString, address);
        QFETCH(QString, code);
        QFETCH(QString, said);
        auto dialog = Dialog(Named("a", "b"));
        Join(*dialog, address, 7372, code);
        // Read straight after the click, with no event loop in between: the complaint has to come
        // from checking the input, not from a network timeout.
        QVERIFY2(Status(*dialog).contains(said), qPrintable(Status(*dialog)));
        QVERIFY(!dialog->GetMatchWindow());
    }

    void hostShowsWhatToGiveTheFriend()
    {
        auto dialog = Dialog(Named("a", "b"));
        const int port = FreePort();
        Child<QSpinBox>(*dialog, "spin_host_port")->setValue(port);
        Child<QPushButton>(*dialog, "button_host")->click();
        QCOMPARE(int(dialog->GetListeningPort()), port);
        const QString status = Child<QLabel>(*dialog, "label_host_info")->text();
        QVERIFY(status.contains(dialog->GetJoinCode()));
        QVERIFY(status.contains(QStringLiteral("forward UDP port %1").arg(port)));
        // Going back closes the port.
        Child<QPushButton>(*dialog, "button_back")->click();
        QCOMPARE(int(dialog->GetListeningPort()), 0);
        QUdpSocket again;
        QVERIFY(again.bind(QHostAddress::Any, static_cast<quint16>(port)));
    }

    void wrongCodeGetsNoAnswer()
    {
        Online online;
        const int port = FreePort();
        Child<QSpinBox>(*online.host, "spin_host_port")->setValue(port);
        Child<QPushButton>(*online.host, "button_host")->click();
        // This code has the right form, so it passes the input check and the joiner tries the
        // host, which must stay silent and open no window.
        Join(*online.joiner, QStringLiteral("127.0.0.1"), port, QStringLiteral("ZZZZ-ZZZZ"));
        QTRY_VERIFY_WITH_TIMEOUT(
            Status(*online.joiner)
                .contains(QStringLiteral("No answer from 127.0.0.1:%1").arg(port)),
            2 * handshake_ms);
        QVERIFY(!online.host->GetMatchWindow());
    }

    // The hosts kept from an earlier run are offered with their ports; a join puts its host
    // first and asks for the hosts to be kept.
    void joinedHostsAreOfferedAgain()
    {
        auto dialog = Dialog(Named("a", "b"));
        int kept = 0;
        dialog->keepRecentHostsWith([&kept] { ++kept; });
        dialog->setRecentHosts({{"b.example", 1}, {"c.example", 2}});
        auto* combo = Child<QComboBox>(*dialog, "combo_join_address");
        auto* port = Child<QSpinBox>(*dialog, "spin_join_port");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), QStringLiteral("b.example"));
        QCOMPARE(port->value(), 1);
        combo->setCurrentIndex(1);
        // setCurrentIndex() doesn't emit activated(), which Qt keeps for a choice made by the
        // user, so the test emits it to stand for a click in the list.
        emit combo->activated(1);
        QCOMPARE(port->value(), 2);

        const int free_port = FreePort();
        // Nothing listens on this port: the attempt alone must put the host on the list.
        Join(*dialog, QStringLiteral("127.0.0.1"), free_port, QStringLiteral("ZZZZ-ZZZZ"));
        QTRY_COMPARE(kept, 1);
        const std::vector<RecentHost> hosts{{"127.0.0.1", static_cast<std::uint16_t>(free_port)},
                                            {"b.example", 1},
                                            {"c.example", 2}};
        QVERIFY(dialog->getRecentHosts() == hosts);
        QCOMPARE(combo->itemText(0), QStringLiteral("127.0.0.1"));
        QCOMPARE(combo->count(), 3);
        Child<QPushButton>(*dialog, "button_back")->click();
    }

    void keysSteerEachSidesOwnPlayerOnBothScreens()
    {
        Online online;
        QVERIFY(online.Start());
        QtOnlineMatchDialog& host = online.HostWindow();
        QtOnlineMatchDialog& joiner = online.JoinerWindow();
        QVERIFY(host.isVisible() && joiner.isVisible());
        QVERIFY(host.windowTitle().contains(QStringLiteral("Bob")));
        QVERIFY(joiner.windowTitle().contains(QStringLiteral("Ann")));
        QVERIFY(host.GetLinkLine().contains(QStringLiteral("round trip")));

        // The joiner presses red's push key: it steers its own player, blue, with either set.
        QTest::keyPress(&joiner, Qt::Key_W);
        QTRY_VERIFY(Speed(host.GetSession(), 1) > 0);
        QTRY_VERIFY(Speed(joiner.GetSession(), 1) > 0);
        QCOMPARE(Speed(host.GetSession(), 0), 0.0);
        QTest::keyRelease(&joiner, Qt::Key_W);

        // The host's own keys move red on both sides.
        QTest::keyPress(&host, Qt::Key_Up);
        QTRY_VERIFY(Speed(joiner.GetSession(), 0) > 0);
        QTest::keyRelease(&host, Qt::Key_Up);
        // The two sides may confirm a frame at slightly different moments, so their states can
        // differ at one glance. Polling waits for a moment when both have confirmed the same
        // frame; had the matches drifted apart, the hashes would not be expected to meet again.
        QTRY_COMPARE(host.GetSession().GetConfirmed().Hash(),
                     joiner.GetSession().GetConfirmed().Hash());
    }

    void eitherSidePausesBoth()
    {
        Online online;
        QVERIFY(online.Start());
        QtOnlineMatchDialog& host = online.HostWindow();
        QtOnlineMatchDialog& joiner = online.JoinerWindow();
        QTest::keyClick(&joiner, Qt::Key_P);
        QTRY_VERIFY(host.GetSession().IsPaused());
        QVERIFY(host.GetNote().contains(QStringLiteral("Paused")));
        // Leaves time for the frames around the pause to settle, so that the number read next is
        // the one play stands at.
        QTest::qWait(200);
        const std::uint32_t frame = host.GetSession().GetFrame();
        QTest::qWait(300);
        QCOMPARE(host.GetSession().GetFrame(), frame);
        QTest::keyClick(&host, Qt::Key_Pause);
        QTRY_VERIFY(!joiner.GetSession().IsPaused());
        QTRY_VERIFY(host.GetSession().GetFrame() > frame + 5);
    }

    void lostFocusLetsGoWithoutPausing()
    {
        Online online;
        QVERIFY(online.Start());
        QtOnlineMatchDialog& host = online.HostWindow();
        QtOnlineMatchDialog& joiner = online.JoinerWindow();
        QTest::keyPress(&host, Qt::Key_W);
        QTRY_VERIFY(Speed(joiner.GetSession(), 0) > 0);
        // W is never released in this test, so only the loss of focus can end the push. The event
        // is sent by hand, so the test doesn't depend on a window manager moving the focus.
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(&host, &out);
        // The push stops (no friction here: the speed then stays), and nothing pauses.
        QTest::qWait(300);
        // Read after the wait, once the release has had time to cross the link. With the push
        // still on, the speed could go on changing in the next 300 ms.
        const double speed = Speed(joiner.GetSession(), 0);
        QTest::qWait(300);
        QCOMPARE(Speed(joiner.GetSession(), 0), speed);
        QVERIFY(!host.GetSession().IsPaused() && !joiner.GetSession().IsPaused());
        QVERIFY(host.GetNote().isEmpty());
    }

    void padSteersAndPausesBoth()
    {
        // SDL reads both variables from the environment, so they are set before the devices start:
        // the first turns off its HIDAPI joystick drivers, the second picks an audio driver that
        // needs no sound card.
        qputenv("SDL_JOYSTICK_HIDAPI", "0");
        qputenv("SDL_AUDIODRIVER", "dummy");
        // Declared before the dialogs and so destroyed after them, as the joiner's window is given
        // a pointer to it.
        PlayDevices devices;
        QSignalSpy ready(&devices, &PlayDevices::ready);
        devices.Start();
        // wait() notices only a signal emitted while it runs, so ready has to come through the
        // event loop after Start() has returned.
        QVERIFY(ready.wait(10000));
        testsupport::VirtualPad pad;
        QTRY_VERIFY(devices.HasPadPlayer(0));
        Online online;
        QVERIFY(online.Start());
        QtOnlineMatchDialog& host = online.HostWindow();
        QtOnlineMatchDialog& joiner = online.JoinerWindow();
        // The first pad is red's in a local match; here it steers the joiner's own, blue.
        joiner.UseDevices(&devices, true);
        QTRY_VERIFY(devices.IsSoundOpen());
        pad.Press(SDL_CONTROLLER_BUTTON_A);
        QTRY_VERIFY(Speed(host.GetSession(), 1) > 0);
        QCOMPARE(Speed(host.GetSession(), 0), 0.0);
        pad.Release(SDL_CONTROLLER_BUTTON_A);

        pad.Press(SDL_CONTROLLER_BUTTON_START);
        QTRY_VERIFY(host.GetSession().IsPaused());
        pad.Release(SDL_CONTROLLER_BUTTON_START);
        // The release needs time to be noticed, or the second press of Start might not count as a
        // new one.
        QTest::qWait(100);
        pad.Press(SDL_CONTROLLER_BUTTON_START);
        QTRY_VERIFY(!host.GetSession().IsPaused());
        QTRY_VERIFY(!joiner.GetSession().IsPaused());
        pad.Release(SDL_CONTROLLER_BUTTON_START);
        // Closed, the window gives the pads and the sound back.
        joiner.close();
        QTRY_VERIFY(!devices.IsSoundOpen());
    }

    void aWindowTornDownKeepsItsReplay()
    {
        // The program ends with the match window open: it is deleted without being closed.
        Online online;
        QVERIFY(online.Start());
        QTemporaryDir replays;
        online.HostWindow().KeepReplaysIn(replays.path());
        QTRY_VERIFY(online.HostWindow().GetConfirmedPlay().GetFrames() > frames_per_second);
        // Deletes the host's dialog and its match window with it. The folder is read next with no
        // event loop in between, so the replay must be on disk when the destructor returns. One
        // file is expected, because the joiner's window was given no folder.
        online.host.reset();
        const QStringList files = RecentReplays(replays.path()).Files();
        QCOMPARE(files.size(), 1);
        const LoadedReplay loaded = ReplayFile::Load(files[0]);
        QVERIFY2(loaded.replay, qPrintable(loaded.error));
        QVERIFY(loaded.replay->summary.frames > frames_per_second);
    }

    void leavingEndsTheMatchForTheOther()
    {
        Online online;
        QVERIFY(online.Start());
        QtOnlineMatchDialog& host = online.HostWindow();
        QTemporaryDir replays;
        host.KeepReplaysIn(replays.path());
        // Both sides write to one folder, so their file names must not clash: two files are
        // expected below.
        online.JoinerWindow().KeepReplaysIn(replays.path());
        // Held down so that the match has input to record; the check for steps in the replays
        // depends on it.
        QTest::keyPress(&host, Qt::Key_W);
        QTRY_VERIFY(host.GetConfirmedPlay().GetFrames() > 2 * frames_per_second);
        QTest::keyClick(&online.JoinerWindow(), Qt::Key_Escape);
        QTRY_COMPARE(host.GetSession().GetState(), net::Session::State::left);
        // The result as a local match shows it, with why it ended and no "Play again".
        QTRY_VERIFY(host.GetResult());
        QVERIFY(host.GetResult()->Lines().contains(QStringLiteral("Bob left the match")));
        QCOMPARE(host.GetResult()->Score(), QStringLiteral("0 - 0"));
        QVERIFY(!host.GetResult()->ChoiceOfKey(Qt::Key_Return));
        QCOMPARE(host.GetResult()->ChoiceOfKey(Qt::Key_S), ResultChoice::save_replay);
        QVERIFY(host.GetNote().isEmpty());

        // Both sides kept the match they confirmed, under both names, and it plays to its end.
        const QStringList files = RecentReplays(replays.path()).Files();
        QCOMPARE(files.size(), 2);
        for (const QString& file : files) {
            const LoadedReplay loaded = ReplayFile::Load(file);
            QVERIFY2(loaded.replay, qPrintable(loaded.error));
            QCOMPARE(loaded.replay->setup.names, (std::vector<std::string>{"Ann", "Bob"}));
            QVERIFY(loaded.replay->summary.frames > 2 * frames_per_second);
            QVERIFY(!loaded.replay->steps.empty());
            QVERIFY(ReplayPlayer(*loaded.replay).ReachesRecordedEnd());
        }
        QCOMPARE(ReplayFile::Load(files[0]).replay->setup.seed,
                 ReplayFile::Load(files[1]).replay->setup.seed);
        // "Save replay" on the result keeps it for good as well, once.
        QTest::keyClick(&host, Qt::Key_S);
        // The two files kept when the match ended and this one make three.
        QCOMPARE(RecentReplays(replays.path()).Files().size(), 3);
        QVERIFY(host.GetResult()->Lines().last().startsWith(QStringLiteral("Replay saved as")));
        QVERIFY(!host.GetResult()->ChoiceOfKey(Qt::Key_S));
        // Back at the dialog, which listens no more.
        QTRY_VERIFY(online.joiner->isVisible());
        QCOMPARE(int(online.joiner->GetListeningPort()), 0);
    }
};

QTEST_MAIN(TstOnline)
#include "tst_online.moc"
