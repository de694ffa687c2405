// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The devices' thread: the commands it takes (the sound wanted or not, effects, how often to
// read the pads), what it hands back (what the pads did), and that every call into SDL,
// noted on the way, is made on that one thread and every part of SDL started is stopped.

#include "devicesthread.h"
#include "sdlapi.h"
#include "sdlrecorder.h"
#include "virtualpad.h"

#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace tamo::qbbl;
using namespace testsupport;

namespace {

using namespace std::chrono_literals;

// What the thread told, gathered from its side.
class Heard
{
public:
    DevicesThread::Listener Listener()
    {
        return {[this](bool sdl) { m_started = sdl ? 1 : 0; },
                [this](std::vector<PadEvent> events) {
                    const std::lock_guard lock(m_mutex);
                    m_events.insert(m_events.end(), events.begin(), events.end());
                }};
    }
    // -1 before the thread has said, else whether it found SDL.
    [[nodiscard]] int Started() const { return m_started; }
    [[nodiscard]] bool HasHeard(const PadEvent& event)
    {
        const std::lock_guard lock(m_mutex);
        return std::find(m_events.begin(), m_events.end(), event) != m_events.end();
    }

private:
    std::atomic<int> m_started = -1;
    std::mutex m_mutex;
    std::vector<PadEvent> m_events;
};

const SdlApi* NoSdl()
{
    return nullptr;
}

int Calls(const std::string& function)
{
    const std::vector<SdlCall> calls = RecordedSdlCalls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const SdlCall& call) {
        return call.function == function;
    }));
}

#define VERIFY_ONE_THREAD_OWNS_SDL()                                                               \
    do {                                                                                           \
        const std::string fault = SdlOwnershipFault(std::this_thread::get_id());                   \
        QVERIFY2(fault.empty(), fault.c_str());                                                    \
    } while (false)

} // namespace

class TestDevicesThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void padsAreReadOnTheThread();
    void soundFollowsTheWish();
    void noSoundDevice();
    void stopsAtAnyPoint_data();
    void stopsAtAnyPoint();
};

void TestDevicesThread::initTestCase()
{
    // Only the virtual pads, and a sound device that plays into nothing.
    qputenv("SDL_JOYSTICK_HIDAPI", "0");
    qputenv("SDL_AUDIODRIVER", "dummy");
}

void TestDevicesThread::init()
{
    ForgetSdlCalls();
}

void TestDevicesThread::padsAreReadOnTheThread()
{
    Heard heard;
    {
        DevicesThread devices(heard.Listener(), &RecordingSdl);
        devices.SetPollInterval(5ms);
        devices.Start();
        QTRY_COMPARE(heard.Started(), 1);

        VirtualPad pad;
        QTRY_VERIFY(heard.HasHeard({PadEvent::Kind::connected, 0}));
        pad.Press(SDL_CONTROLLER_BUTTON_A);
        QTRY_VERIFY(heard.HasHeard({PadEvent::Kind::pressed, 0, PadButton::south}));
        // Read less often: still read.
        devices.SetPollInterval(100ms);
        pad.Release(SDL_CONTROLLER_BUTTON_A);
        QTRY_VERIFY(heard.HasHeard({PadEvent::Kind::released, 0, PadButton::south}));
        pad.Unplug();
        QTRY_VERIFY(heard.HasHeard({PadEvent::Kind::disconnected, 0}));
    }
    QCOMPARE(Calls("SDL_InitSubSystem"), 1);
    QVERIFY(Calls("SDL_GameControllerOpen") >= 1);
    QCOMPARE(Calls("SDL_GameControllerClose"), Calls("SDL_GameControllerOpen"));
    VERIFY_ONE_THREAD_OWNS_SDL();
}

void TestDevicesThread::soundFollowsTheWish()
{
    Heard heard;
    {
        DevicesThread devices(heard.Listener(), &RecordingSdl);
        // Wished before the thread runs: kept.
        devices.WantSound(true);
        devices.Start();
        QTRY_VERIFY(devices.IsSoundOpen());
        devices.Play(Effect::start);
        devices.Play(Effect::hit, 0.5);
        QTRY_COMPARE(Calls("Mix_PlayChannelTimed"), 2);

        devices.WantSound(false);
        QTRY_VERIFY(!devices.IsSoundOpen());
        QCOMPARE(Calls("Mix_CloseAudio"), 1);
        // Closed: nothing is played.
        devices.Play(Effect::goal_red);
        // Open again, the thread plays once more; the effect asked for while closed never
        // sounds.
        devices.WantSound(true);
        QTRY_VERIFY(devices.IsSoundOpen());
        devices.Play(Effect::wall);
        QTRY_COMPARE(Calls("Mix_PlayChannelTimed"), 3);
    }
    QCOMPARE(Calls("Mix_OpenAudioDevice"), 2);
    QCOMPARE(Calls("Mix_CloseAudio"), 2);
    VERIFY_ONE_THREAD_OWNS_SDL();
}

void TestDevicesThread::noSoundDevice()
{
    qputenv("SDL_AUDIODRIVER", "none");
    Heard heard;
    {
        DevicesThread devices(heard.Listener(), &RecordingSdl);
        devices.Start();
        QTRY_COMPARE(heard.Started(), 1);
        devices.WantSound(true);
        // Tried, failed, and said so; the effects are dropped unplayed.
        QTRY_COMPARE(Calls("SDL_InitSubSystem"), 2);
        QVERIFY(!devices.IsSoundOpen());
        devices.Play(Effect::goal_blue);
        QTest::qWait(50);
        QCOMPARE(Calls("Mix_PlayChannelTimed"), 0);
    }
    qputenv("SDL_AUDIODRIVER", "dummy");
    VERIFY_ONE_THREAD_OWNS_SDL();
}

// However far it got, the thread stops, closes what it opened and stops what it started.
void TestDevicesThread::stopsAtAnyPoint_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("wait");
    QTest::addColumn<bool>("sdl");

    QTest::newRow("never started") << false << false << false << true;
    QTest::newRow("just started") << true << false << false << true;
    QTest::newRow("sound wanted as it starts") << true << true << false << true;
    QTest::newRow("running with the sound open") << true << true << true << true;
    QTest::newRow("no SDL") << true << true << true << false;
}

void TestDevicesThread::stopsAtAnyPoint()
{
    QFETCH(bool, start);
    QFETCH(bool, sound);
    QFETCH(bool, wait);
    QFETCH(bool, sdl);

    Heard heard;
    {
        DevicesThread devices(heard.Listener(), sdl ? &RecordingSdl : &NoSdl);
        devices.WantSound(sound);
        if (start) {
            devices.Start();
            QVERIFY(devices.IsStarted());
        }
        if (wait) {
            QTRY_COMPARE(heard.Started(), sdl ? 1 : 0);
            QTRY_COMPARE(devices.IsSoundOpen(), sdl && sound);
        }
        // Asked for all the same; harmless whatever the state.
        devices.Play(Effect::post);
    }
    if (wait && sdl) {
        QVERIFY(Calls("SDL_QuitSubSystem") >= 2);
    }
    if (!start || !sdl) {
        QCOMPARE(RecordedSdlCalls().size(), std::size_t{0});
    }
    VERIFY_ONE_THREAD_OWNS_SDL();
}

QTEST_GUILESS_MAIN(TestDevicesThread)
#include "tst_devicesthread.moc"
