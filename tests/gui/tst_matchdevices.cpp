// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A match played with pads and heard: SDL's virtual pads steer the real game window, and SDL's
// disk driver writes what a speaker would play, so the sounds' times can be read back.

#include "arena.h"
#include "effects.h"
#include "frameevent.h"
#include "game.h"
#include "playdevices.h"
#include "qthideandshowdialog.h"
#include "qtmaindialog.h"
#include "sdlrecorder.h"
#include "settings.h"
#include "sprite.h"
#include "testsupport/diskaudio.h"
#include "testsupport/frames.h"
#include "testsupport/gamewindow.h"
#include "testsupport/onscreen.h"
#include "testsupport/shownmatch.h"
#include "virtualpad.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

using namespace tamo::qbbl;
using namespace testsupport;
using tamo::QtHideAndShowDialog;

// A match set up to make something happen, and the test that it has.
using Scene = Game (*)();
using Happened = bool (*)(const Game&);
Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(Happened)

namespace {

// The players in their usual places, facing each other; the ball out of their way.
Game Quiet()
{
    const ArenaSettings settings = DefaultArena();
    return Game(settings, CreatePlayers(settings), {SpriteBall(300, 350, 32, 0, 255, 0)},
                CreateObstacles(settings));
}

// The ball rolls straight into the right-hand goal, above the blue player: a goal for red.
Game GoalAhead()
{
    const ArenaSettings settings = DefaultArena();
    std::vector<SpriteBall> balls{SpriteBall(420, 130, 32, 0, 255, 0)};
    balls.front().SetSpeed(6, 0);
    return Game(settings, CreatePlayers(settings), balls, CreateObstacles(settings));
}

// The ball rolls straight into the blue player, who stands still: the first thing heard after
// the whistle is their knock.
Game KnockAhead()
{
    const ArenaSettings settings = DefaultArena();
    const std::vector<SpritePlayer> players = CreatePlayers(settings);
    std::vector<SpriteBall> balls{SpriteBall(300, players[1].m_y, 32, 0, 255, 0)};
    balls.front().SetSpeed(4, 0);
    return Game(settings, players, balls, CreateObstacles(settings));
}

bool Scored(const Game& game)
{
    return game.GetScore().first != 0;
}

bool Knocked(const Game& game)
{
    const auto& events = game.GetEvents();
    return std::any_of(events.begin(), events.end(), [](const FrameEvent& event) {
        return event.kind == FrameEvent::Kind::discs_met;
    });
}

int Left(QWidget& window, Hue hue)
{
    return BoxOfHue(Frame(window), hue).left();
}

qint64 FramesWritten(const QString& path)
{
    return DiskAudioFrames(path);
}

// The first stereo frame with sound at or after FROM.
qint64 FirstSound(const QString& path, qint64 from)
{
    return testsupport::FirstSound(ReadDiskAudio(path), from);
}

// Does to the pads what ACTION does and waits until the devices have handed it on: they read
// the pads on their own thread, while the tests play frames at once.
template <typename Action> bool Handed(PlayDevices& devices, Action action)
{
    QSignalSpy read(&devices, &PlayDevices::padsRead);
    action();
    return read.wait(5000);
}

// Lets the disk driver write on for MS milliseconds of sound.
void WriteOn(const QString& path, int ms)
{
    const qint64 until = FramesWritten(path) + effect_rate * ms / 1000;
    QTRY_VERIFY_WITH_TIMEOUT(FramesWritten(path) >= until, 5000);
}

} // namespace

class TestMatchDevices : public QObject
{
    Q_OBJECT

private slots:
    void matchStartedBeforeTheDevices();
    void initTestCase();
    void init();
    void cleanup();
    void heldAPushesRed_data();
    void heldAPushesRed();
    void twoPadsMoveBoth();
    void pulledPadLeavesTheKeyboard();
    void backClosesTheMatch();
    void deviceOpenOnlyInAMatch_data();
    void deviceOpenOnlyInAMatch();
    void soundsFollowTheMatch_data();
    void soundsFollowTheMatch();
    void finalWhistle();
    void startPausesAndPlaysOn();
    void resultByPad_data();
    void resultByPad();

private:
    QTemporaryDir m_dir;
    QString m_file;
    std::unique_ptr<PlayDevices> m_devices;
};

void TestMatchDevices::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath(QStringLiteral("sound.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_file));
    qputenv("SDL_JOYSTICK_HIDAPI", "0");
}

// Devices of its own for each test, as the program has one set; every call they make into SDL
// is noted, and checked when they are gone.
void TestMatchDevices::init()
{
    ForgetSdlCalls();
    m_devices = std::make_unique<PlayDevices>(nullptr, &RecordingSdl);
    QSignalSpy ready(m_devices.get(), &PlayDevices::ready);
    m_devices->Start();
    QVERIFY(ready.wait(10000));
}

// Every call into SDL was made on the devices' thread, and whatever part of SDL was started
// has been stopped.
void TestMatchDevices::cleanup()
{
    m_devices.reset();
    QVERIFY(!RecordedSdlCalls().empty());
    const std::string fault = SdlOwnershipFault(std::this_thread::get_id());
    QVERIFY2(fault.empty(), fault.c_str());
}

// A player quicker than SDL's start: the match asks for sound before the devices are ready,
// and is heard once they are. A set of devices not yet started, in place of the test's own.
void TestMatchDevices::matchStartedBeforeTheDevices()
{
    const QString& file = m_file;
    m_devices.reset();
    ForgetSdlCalls();
    m_devices = std::make_unique<PlayDevices>(nullptr, &RecordingSdl);
    PlayDevices& devices = *m_devices;
    ShownMatch shown(Quiet(), devices, true);
    QVERIFY(!devices.IsReady());
    QVERIFY(!devices.IsSoundOpen());
    devices.Start();
    QTRY_VERIFY_WITH_TIMEOUT(devices.IsReady() && devices.IsSoundOpen(), 10000);
    WriteOn(file, 100);
    const qint64 asked = FramesWritten(file);
    QVERIFY(EndCountdown(*shown.m_window));
    WriteOn(file, 400);
    const qint64 whistle = FirstSound(file, 0);
    QVERIFY2(whistle >= asked,
             qPrintable(QStringLiteral("whistle at %1, asked at %2").arg(whistle).arg(asked)));
}

// The device is open while a match with sound runs, and only then: an idle menu keeps no
// mixing thread awake.
void TestMatchDevices::deviceOpenOnlyInAMatch_data()
{
    QTest::addColumn<bool>("sound");
    QTest::newRow("sound on") << true;
    QTest::newRow("sound off") << false;
}

void TestMatchDevices::deviceOpenOnlyInAMatch()
{
    QFETCH(bool, sound);
    PlayDevices& devices = *m_devices;
    {
        ShownMatch shown(Quiet(), devices, sound);
        if (sound) {
            QTRY_VERIFY(devices.IsSoundOpen());
        } else {
            QTest::qWait(300);
            QVERIFY(!devices.IsSoundOpen());
        }
        QVERIFY(EndCountdown(*shown.m_window));
        QVERIFY(PlayFrames(*shown.m_window, 5));
        QCOMPARE(devices.IsSoundOpen(), sound);
    }
    QTRY_VERIFY(!devices.IsSoundOpen());

    // Another match opens it again.
    ShownMatch again(Quiet(), devices, true);
    QTRY_VERIFY(devices.IsSoundOpen());
}

void TestMatchDevices::heldAPushesRed_data()
{
    QTest::addColumn<int>("held_frames");
    QTest::addColumn<int>("least_pushes");
    QTest::addColumn<int>("most_pushes");
    // A tap is one push; held past the half second it repeats thirty times a second.
    QTest::newRow("tapped") << 0 << 1 << 1;
    QTest::newRow("held 0.7 s") << 35 << 5 << 9;
}

void TestMatchDevices::heldAPushesRed()
{
    QFETCH(int, held_frames);
    QFETCH(int, least_pushes);
    QFETCH(int, most_pushes);

    VirtualPad pad;
    QTRY_VERIFY(m_devices->HasPadPlayer(0));
    ShownMatch shown(Quiet(), *m_devices, false);
    QVERIFY(EndCountdown(*shown.m_window));
    QVERIFY(PlayFrames(*shown.m_window, 1));
    const int red_start = Left(*shown.m_window, Hue::red);
    const int blue_start = Left(*shown.m_window, Hue::blue);

    QVERIFY(Handed(*m_devices, [&] { pad.Press(SDL_CONTROLLER_BUTTON_A); }));
    QVERIFY(PlayFrames(*shown.m_window, 1 + held_frames));
    QVERIFY(Handed(*m_devices, [&] { pad.Release(SDL_CONTROLLER_BUTTON_A); }));
    QVERIFY(PlayFrames(*shown.m_window, 1));
    // Red (facing right) now moves at one pixel a frame per push; blue has not moved.
    const int before = Left(*shown.m_window, Hue::red);
    QVERIFY(PlayFrames(*shown.m_window, 3));
    const int speed = (Left(*shown.m_window, Hue::red) - before) / 3;
    QVERIFY2(speed >= least_pushes && speed <= most_pushes,
             qPrintable(QStringLiteral("%1 pixels a frame").arg(speed)));
    QVERIFY(before > red_start);
    QCOMPARE(Left(*shown.m_window, Hue::blue), blue_start);
}

void TestMatchDevices::twoPadsMoveBoth()
{
    VirtualPad red;
    VirtualPad blue;
    QTRY_VERIFY(m_devices->HasPadPlayer(0) && m_devices->HasPadPlayer(1));
    ShownMatch shown(Quiet(), *m_devices, false);
    QVERIFY(EndCountdown(*shown.m_window));
    QVERIFY(PlayFrames(*shown.m_window, 1));
    const int red_start = Left(*shown.m_window, Hue::red);
    const int blue_start = Left(*shown.m_window, Hue::blue);

    // One at a time, so that each is read before it changes again.
    for (VirtualPad* pad : {&red, &blue}) {
        QVERIFY(Handed(*m_devices, [&] { pad->Press(SDL_CONTROLLER_BUTTON_A); }));
    }
    QVERIFY(PlayFrames(*shown.m_window, 1));
    for (VirtualPad* pad : {&red, &blue}) {
        QVERIFY(Handed(*m_devices, [&] { pad->Release(SDL_CONTROLLER_BUTTON_A); }));
    }
    QVERIFY(PlayFrames(*shown.m_window, 10));
    // Facing each other: red goes right, blue left.
    QVERIFY(Left(*shown.m_window, Hue::red) > red_start);
    QVERIFY(Left(*shown.m_window, Hue::blue) < blue_start);
}

void TestMatchDevices::pulledPadLeavesTheKeyboard()
{
    auto pad = std::make_unique<VirtualPad>();
    QTRY_VERIFY(m_devices->HasPadPlayer(0));
    ShownMatch shown(Quiet(), *m_devices, false);
    QVERIFY(EndCountdown(*shown.m_window));
    QVERIFY(Handed(*m_devices, [&] { pad->Press(SDL_CONTROLLER_BUTTON_A); }));
    QVERIFY(PlayFrames(*shown.m_window, 2));
    // Pulled out while A is down: the push stops repeating, at whatever speed it had.
    QVERIFY(Handed(*m_devices, [&] { pad.reset(); }));
    QVERIFY(PlayFrames(*shown.m_window, 40));
    int before = Left(*shown.m_window, Hue::red);
    QVERIFY(PlayFrames(*shown.m_window, 5));
    const int speed = (Left(*shown.m_window, Hue::red) - before) / 5;
    QCOMPARE(speed, 1);

    // The keyboard steers red as before.
    SendKeyPress(*shown.m_window, Qt::Key_W);
    QVERIFY(PlayFrames(*shown.m_window, 1));
    before = Left(*shown.m_window, Hue::red);
    QVERIFY(PlayFrames(*shown.m_window, 5));
    QCOMPARE((Left(*shown.m_window, Hue::red) - before) / 5, 2);
}

void TestMatchDevices::backClosesTheMatch()
{
    VirtualPad pad;
    QTRY_VERIFY(m_devices->HasPadPlayer(0));
    ShownMatch shown(Quiet(), *m_devices, false);
    QSignalSpy closed(shown.m_window.data(), &QtHideAndShowDialog::close_me);
    QVERIFY(EndCountdown(*shown.m_window));
    // B turns in a match; it does not close it.
    QVERIFY(Handed(*m_devices, [&] { pad.Press(SDL_CONTROLLER_BUTTON_B); }));
    QVERIFY(PlayFrames(*shown.m_window, 2));
    QVERIFY(Handed(*m_devices, [&] { pad.Release(SDL_CONTROLLER_BUTTON_B); }));
    QVERIFY(PlayFrames(*shown.m_window, 2));
    QCOMPARE(closed.count(), 0);
    // Closed as soon as the press is handed on.
    QVERIFY(Handed(*m_devices, [&] { pad.Press(SDL_CONTROLLER_BUTTON_BACK); }));
    QCOMPARE(closed.count(), 1);
    QVERIFY(shown.m_host.isVisible());
}

void TestMatchDevices::soundsFollowTheMatch_data()
{
    QTest::addColumn<bool>("sound");
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<Happened>("happened");
    QTest::newRow("goal, sound on") << true << Scene{GoalAhead} << Happened{Scored};
    QTest::newRow("goal, sound off") << false << Scene{GoalAhead} << Happened{Scored};
    QTest::newRow("knock, sound on") << true << Scene{KnockAhead} << Happened{Knocked};
}

// The whistle as play starts and then the sound of the scene's event (a goal's tune, the knock
// of a ball on a player), each within 40 ms of its frame; or, with the sound off, nothing at
// all.
void TestMatchDevices::soundsFollowTheMatch()
{
    QFETCH(bool, sound);
    QFETCH(Scene, scene);
    QFETCH(Happened, happened);
    const double limit_frames = 0.040 * effect_rate;

    // The same match played alongside, to know the frame of the event.
    Game model = scene();
    const qint64 before = FramesWritten(m_file);
    ShownMatch shown(scene(), *m_devices, sound);
    if (sound) {
        QTRY_VERIFY(m_devices->IsSoundOpen());
        WriteOn(m_file, 200);
    }
    const qint64 start_asked = FramesWritten(m_file);
    QVERIFY(EndCountdown(*shown.m_window));
    if (sound) {
        WriteOn(m_file, 400);
    }

    int frames = 0;
    do {
        model.Tick();
        ++frames;
    } while (!happened(model) && frames < 100);
    QVERIFY(happened(model));
    QVERIFY(PlayFrames(*shown.m_window, frames - 1));
    const qint64 event_asked = FramesWritten(m_file);
    QVERIFY(PlayFrames(*shown.m_window, 1));
    if (!sound) {
        // No device was opened: nothing at all was played.
        QTest::qWait(300);
        QCOMPARE(FramesWritten(m_file), before);
        return;
    }
    WriteOn(m_file, 300);

    const qint64 whistle = FirstSound(m_file, start_asked - effect_rate / 20);
    QVERIFY2(
        whistle >= start_asked && whistle - start_asked <= limit_frames,
        qPrintable(QStringLiteral("whistle at %1, asked at %2").arg(whistle).arg(start_asked)));
    // The whistle is over by now; the next sound is the event's.
    const qint64 heard = FirstSound(m_file, event_asked);
    QVERIFY2(heard >= event_asked && heard - event_asked <= limit_frames,
             qPrintable(QStringLiteral("heard at %1, asked at %2").arg(heard).arg(event_asked)));
}

// The deciding goal ends the match with the final whistle, which sounds on long after the
// goal's tune would have stopped: nothing else moves once the match is over.
void TestMatchDevices::finalWhistle()
{
    const qint64 goal_tune = qint64(SynthesiseEffect(Effect::goal_red).size());
    const qint64 final_whistle = qint64(SynthesiseEffect(Effect::final).size());
    QVERIFY(final_whistle > goal_tune + effect_rate / 2);

    ShownMatch shown(GoalAhead(), *m_devices, true, MatchRule{MatchRule::Kind::goals, 1});
    QTRY_VERIFY(m_devices->IsSoundOpen());
    QVERIFY(EndCountdown(*shown.m_window));
    WriteOn(m_file, 400);
    int frames = 0;
    qint64 asked = 0;
    while (shown.m_window->GetResult() == nullptr && frames < 100) {
        asked = FramesWritten(m_file);
        QVERIFY(PlayFrames(*shown.m_window, 1));
        ++frames;
    }
    QVERIFY(shown.m_window->GetResult() != nullptr);
    WriteOn(m_file, int(1000 * final_whistle / effect_rate) + 200);
    const std::vector<std::int16_t> samples = ReadDiskAudio(m_file);
    // Long past the goal's tune, the whistle's last and long blast still sounds: somewhere in
    // a window wide enough for the sound to start late on a busy machine.
    const qint64 from = asked + effect_rate;
    const qint64 to = asked + effect_rate * 13 / 10;
    QVERIFY(to < asked + final_whistle);
    QVERIFY(asked + goal_tune + effect_rate / 2 <= from);
    const qint64 heard = testsupport::FirstSound(samples, from);
    QVERIFY2(heard >= from && heard < to,
             qPrintable(QStringLiteral("from %1 to %2: %3").arg(from).arg(to).arg(heard)));
}

void TestMatchDevices::startPausesAndPlaysOn()
{
    VirtualPad pad;
    QTRY_VERIFY(m_devices->HasPadPlayer(0));
    ShownMatch shown(Quiet(), *m_devices, false);
    QtMainDialog& window = *shown.m_window;
    QVERIFY(EndCountdown(window));
    QVERIFY(FindFrameTimer(window) != nullptr);

    QVERIFY(Handed(*m_devices, [&] { pad.Press(SDL_CONTROLLER_BUTTON_START); }));
    QCOMPARE(FindFrameTimer(window), nullptr);
    QVERIFY(ShowsPauseNote(Frame(window)));
    QVERIFY(Handed(*m_devices, [&] { pad.Release(SDL_CONTROLLER_BUTTON_START); }));
    QVERIFY(ShowsPauseNote(Frame(window)));

    QVERIFY(Handed(*m_devices, [&] { pad.Press(SDL_CONTROLLER_BUTTON_START); }));
    QVERIFY(ShowsCountdownRing(Frame(window)));
    QCOMPARE(FindFrameTimer(window), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(FindFrameTimer(window) != nullptr, 5000);
    QVERIFY(!ShowsCountdownRing(Frame(window)));
}

void TestMatchDevices::resultByPad_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("plays_again");
    QTest::newRow("A plays again") << int(SDL_CONTROLLER_BUTTON_A) << true;
    QTest::newRow("B: the menu") << int(SDL_CONTROLLER_BUTTON_B) << false;
}

void TestMatchDevices::resultByPad()
{
    QFETCH(int, button);
    QFETCH(bool, plays_again);

    VirtualPad pad;
    QTRY_VERIFY(m_devices->HasPadPlayer(0));
    ShownMatch shown(GoalAhead(), *m_devices, false, MatchRule{MatchRule::Kind::goals, 1});
    QSignalSpy closed(shown.m_window.data(), &QtHideAndShowDialog::close_me);
    QVERIFY(EndCountdown(*shown.m_window));
    for (int i = 0; i != 100 && shown.m_window->GetResult() == nullptr; ++i) {
        QVERIFY(PlayFrames(*shown.m_window, 1));
    }
    QVERIFY(shown.m_window->GetResult() != nullptr);

    const auto sdl_button = static_cast<SDL_GameControllerButton>(button);
    QVERIFY(Handed(*m_devices, [&] { pad.Press(sdl_button); }));
    QCOMPARE(closed.count(), plays_again ? 0 : 1);
    QCOMPARE(shown.m_host.isVisible(), !plays_again);
    if (plays_again) {
        QCOMPARE(shown.m_window->GetResult(), nullptr);
        QCOMPARE(shown.m_window->GetGame().GetScore(), std::make_pair(0, 0));
        // The press that played again does not push red in the new match.
        QVERIFY(Handed(*m_devices, [&] { pad.Release(sdl_button); }));
        QVERIFY(EndCountdown(*shown.m_window));
        QVERIFY(PlayFrames(*shown.m_window, 5));
        QCOMPARE(shown.m_window->GetGame().GetPlayers()[0].m_dx, 0.0);
    }
}

QTEST_MAIN(TestMatchDevices)
#include "tst_matchdevices.moc"
