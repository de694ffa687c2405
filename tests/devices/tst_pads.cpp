// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pads as the game reads them, with SDL's virtual pads: who steers whom as pads come and
// go, and what each button and the stick report.

#include "pads.h"
#include "sdlapi.h"
#include "virtualpad.h"

#include <QTest>
#include <memory>
#include <vector>

using namespace tamo::qbbl;
using testsupport::VirtualPad;

Q_DECLARE_METATYPE(PadButton)
Q_DECLARE_METATYPE(SDL_GameControllerButton)
Q_DECLARE_METATYPE(SDL_GameControllerAxis)

namespace {

using Kind = PadEvent::Kind;

PadEvent Connected(int player)
{
    return {Kind::connected, player};
}

PadEvent Disconnected(int player)
{
    return {Kind::disconnected, player};
}

QString Describe(const std::vector<PadEvent>& events)
{
    QStringList parts;
    for (const PadEvent& event : events) {
        parts << QStringLiteral("(%1 %2 %3)")
                     .arg(static_cast<int>(event.kind))
                     .arg(event.player)
                     .arg(static_cast<int>(event.button));
    }
    return parts.join(QLatin1Char(' '));
}

// The expected events may hold commas, hence the variadic form.
#define COMPARE_EVENTS(actual, ...)                                                                \
    do {                                                                                           \
        const std::vector<PadEvent> seen = (actual);                                               \
        const std::vector<PadEvent> expected = __VA_ARGS__;                                        \
        QVERIFY2(seen == expected, qPrintable(Describe(seen) + QStringLiteral(" instead of ") +    \
                                              Describe(expected)));                                \
    } while (false)

} // namespace

class TestPads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void playersFollowThePadsOrder();
    void pulledPadGivesItsPlayerBack();
    void buttons_data();
    void buttons();
    void stick_data();
    void stick();
    void nothingWithoutPads();

private:
    std::unique_ptr<Pads> m_pads;
};

void TestPads::initTestCase()
{
    // Only the virtual pads: a pad on the machine running the tests would take red.
    qputenv("SDL_JOYSTICK_HIDAPI", "0");
}

void TestPads::init()
{
    m_pads = std::make_unique<Pads>(Sdl());
    QVERIFY(m_pads->Open());
    QVERIFY(m_pads->Poll().empty());
}

void TestPads::cleanup()
{
    m_pads.reset();
}

void TestPads::playersFollowThePadsOrder()
{
    VirtualPad first;
    COMPARE_EVENTS(m_pads->Poll(), std::vector{Connected(0)});
    QVERIFY(m_pads->HasPlayer(0));
    QVERIFY(!m_pads->HasPlayer(1));

    VirtualPad second;
    VirtualPad third;
    // The third pad waits without a player.
    COMPARE_EVENTS(m_pads->Poll(), std::vector{Connected(1)});
    QVERIFY(m_pads->HasPlayer(1));

    third.Press(SDL_CONTROLLER_BUTTON_A);
    second.Press(SDL_CONTROLLER_BUTTON_A);
    const std::vector<PadEvent> presses = m_pads->Poll();
    QCOMPARE(presses.size(), std::size_t{2});
    for (const PadEvent& press : presses) {
        QVERIFY(press.player == -1 || press.player == 1);
        QCOMPARE(press.button, PadButton::south);
    }
    QVERIFY(presses.front().player != presses.back().player);
}

void TestPads::pulledPadGivesItsPlayerBack()
{
    auto red = std::make_unique<VirtualPad>();
    VirtualPad blue;
    COMPARE_EVENTS(m_pads->Poll(), (std::vector{Connected(0), Connected(1)}));

    red->Press(SDL_CONTROLLER_BUTTON_A);
    COMPARE_EVENTS(m_pads->Poll(), std::vector<PadEvent>{{Kind::pressed, 0, PadButton::south}});
    // Pulled out with A still down: A lets go, the player is given back, and blue keeps blue.
    red.reset();
    COMPARE_EVENTS(m_pads->Poll(),
                   std::vector{PadEvent{Kind::released, 0, PadButton::south}, Disconnected(0)});
    QVERIFY(!m_pads->HasPlayer(0));
    QVERIFY(m_pads->HasPlayer(1));

    // The next pad takes the free player at once.
    VirtualPad spare;
    COMPARE_EVENTS(m_pads->Poll(), std::vector{Connected(0)});

    // A third pad waits; when blue's is pulled out, it steps in.
    VirtualPad waiting;
    QVERIFY(m_pads->Poll().empty());
    blue.Unplug();
    COMPARE_EVENTS(m_pads->Poll(), (std::vector{Disconnected(1), Connected(1)}));
    waiting.Press(SDL_CONTROLLER_BUTTON_B);
    COMPARE_EVENTS(m_pads->Poll(), std::vector<PadEvent>{{Kind::pressed, 1, PadButton::east}});
}

void TestPads::buttons_data()
{
    QTest::addColumn<SDL_GameControllerButton>("button");
    QTest::addColumn<PadButton>("reported");

    QTest::newRow("A") << SDL_CONTROLLER_BUTTON_A << PadButton::south;
    QTest::newRow("B") << SDL_CONTROLLER_BUTTON_B << PadButton::east;
    QTest::newRow("X") << SDL_CONTROLLER_BUTTON_X << PadButton::west;
    QTest::newRow("Y") << SDL_CONTROLLER_BUTTON_Y << PadButton::north;
    QTest::newRow("back") << SDL_CONTROLLER_BUTTON_BACK << PadButton::back;
    QTest::newRow("start") << SDL_CONTROLLER_BUTTON_START << PadButton::start;
    QTest::newRow("left shoulder")
        << SDL_CONTROLLER_BUTTON_LEFTSHOULDER << PadButton::left_shoulder;
    QTest::newRow("right shoulder")
        << SDL_CONTROLLER_BUTTON_RIGHTSHOULDER << PadButton::right_shoulder;
    QTest::newRow("d-pad up") << SDL_CONTROLLER_BUTTON_DPAD_UP << PadButton::up;
    QTest::newRow("d-pad down") << SDL_CONTROLLER_BUTTON_DPAD_DOWN << PadButton::down;
    QTest::newRow("d-pad left") << SDL_CONTROLLER_BUTTON_DPAD_LEFT << PadButton::left;
    QTest::newRow("d-pad right") << SDL_CONTROLLER_BUTTON_DPAD_RIGHT << PadButton::right;
    QTest::newRow("left stick click") << SDL_CONTROLLER_BUTTON_LEFTSTICK << PadButton::other;
}

void TestPads::buttons()
{
    QFETCH(SDL_GameControllerButton, button);
    QFETCH(PadButton, reported);

    VirtualPad pad;
    COMPARE_EVENTS(m_pads->Poll(), std::vector{Connected(0)});
    pad.Press(button);
    COMPARE_EVENTS(m_pads->Poll(), std::vector<PadEvent>{{Kind::pressed, 0, reported}});
    // Held: nothing new.
    QVERIFY(m_pads->Poll().empty());
    pad.Release(button);
    COMPARE_EVENTS(m_pads->Poll(), std::vector<PadEvent>{{Kind::released, 0, reported}});
}

void TestPads::stick_data()
{
    QTest::addColumn<SDL_GameControllerAxis>("axis");
    QTest::addColumn<int>("far");
    QTest::addColumn<PadButton>("direction");

    QTest::newRow("left") << SDL_CONTROLLER_AXIS_LEFTX << -32768 << PadButton::left;
    QTest::newRow("right") << SDL_CONTROLLER_AXIS_LEFTX << 32767 << PadButton::right;
    QTest::newRow("up") << SDL_CONTROLLER_AXIS_LEFTY << -32768 << PadButton::up;
    QTest::newRow("down") << SDL_CONTROLLER_AXIS_LEFTY << 32767 << PadButton::down;
}

void TestPads::stick()
{
    QFETCH(SDL_GameControllerAxis, axis);
    QFETCH(int, far);
    QFETCH(PadButton, direction);
    const int sign = far < 0 ? -1 : 1;
    const auto tilt = [&](VirtualPad& pad, int magnitude) {
        pad.Tilt(axis, static_cast<Sint16>(sign * magnitude));
    };

    VirtualPad pad;
    COMPARE_EVENTS(m_pads->Poll(), std::vector{Connected(0)});

    // A slight tilt is nothing; past half way the direction is pressed once.
    tilt(pad, 6000);
    QVERIFY(m_pads->Poll().empty());
    tilt(pad, 20000);
    COMPARE_EVENTS(m_pads->Poll(), std::vector<PadEvent>{{Kind::pressed, 0, direction}});
    pad.Tilt(axis, static_cast<Sint16>(far));
    QVERIFY(m_pads->Poll().empty());
    // Coming back a little does not release it, so a shaky thumb does not repeat the step.
    tilt(pad, 12000);
    QVERIFY(m_pads->Poll().empty());
    tilt(pad, 20000);
    QVERIFY(m_pads->Poll().empty());
    // Back near the centre releases it.
    tilt(pad, 0);
    COMPARE_EVENTS(m_pads->Poll(), std::vector<PadEvent>{{Kind::released, 0, direction}});
    // The other way at once: straight across the centre.
    tilt(pad, 20000);
    QCOMPARE(m_pads->Poll().size(), std::size_t{1});
    tilt(pad, -20000);
    const std::vector<PadEvent> across = m_pads->Poll();
    QCOMPARE(across.size(), std::size_t{2});
    QCOMPARE(across.front(), (PadEvent{Kind::released, 0, direction}));
    QCOMPARE(across.back().kind, Kind::pressed);
    QVERIFY(across.back().button != direction);
}

void TestPads::nothingWithoutPads()
{
    // Nothing plugged in: polling finds nobody, however often.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(m_pads->Poll().empty());
    }
    QVERIFY(!m_pads->HasPlayer(0));
    QVERIFY(!m_pads->HasPlayer(1));

    // Never opened: nothing at all, and no SDL call.
    Pads closed(Sdl());
    QVERIFY(!closed.IsOpen());
    QVERIFY(closed.Poll().empty());

    // Without SDL: never open.
    Pads missing(nullptr);
    QVERIFY(!missing.Open());
    QVERIFY(missing.Poll().empty());
}

QTEST_GUILESS_MAIN(TestPads)
#include "tst_pads.moc"
