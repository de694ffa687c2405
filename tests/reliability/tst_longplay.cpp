// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Long matches with random keys in every arena the dialogs can produce. After every frame
// each moving sprite must be inside the walls with finite numbers, and no goal counter may go
// down. QUABBLE_LONGPLAY_SCALE multiplies the number of frames (slow builds set it below 1).

#include "arena.h"
#include "game.h"
#include "keybindings.h"
#include "testsupport/matchwatch.h"
#include "testsupport/playinput.h"

#include <QTest>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace tamo::qbbl;

namespace {

struct Match
{
    ArenaSettings settings;
    Controls controls;
    std::uint64_t seed = 0;
    long long frames = 0;
};

std::string Describe(const Match& match)
{
    const ArenaSettings& s = match.settings;
    char text[160];
    std::snprintf(
        text, sizeof text,
        "%d x %d, balls %d, obstacles %d, formation %d, friction %g, bindings %d/%d/%d/%d",
        s.screen_width, s.screen_height, Count(s.n_balls), Count(s.n_obstacles),
        static_cast<int>(s.formation), s.friction, match.controls.keys_accel[0],
        match.controls.keys_accel[1], match.controls.keys_turn[0], match.controls.keys_turn[1]);
    return text;
}

// A restless pair of players: about one frame in three gets a key, mostly a bound one, and
// now and then a key is held down and auto-repeats for a while. Keys push and turn as bound.
class Keyboard
{
public:
    Keyboard(const Controls& controls, std::uint64_t seed) : m_keys(controls), m_random(seed)
    {
        m_bound = controls.keys_accel;
        m_bound.insert(m_bound.end(), controls.keys_turn.begin(), controls.keys_turn.end());
    }

    void PressKeys(Game& game)
    {
        if (m_held_frames > 0) {
            PressKey(game, m_held_key);
            --m_held_frames;
        }
        const auto roll = m_random() % 100;
        if (roll < 30) {
            PressKey(game, AnyKey());
        } else if (roll < 32) {
            m_held_key = m_bound[m_random() % m_bound.size()];
            m_held_frames = 10 + static_cast<int>(m_random() % 90);
        }
    }

private:
    void PressKey(Game& game, int key) const
    {
        for (const Control control : m_keys.ControlsOf(key)) {
            game.Press(control);
        }
    }

    int AnyKey()
    {
        const auto roll = m_random() % 10;
        if (roll < 7) {
            return m_bound[m_random() % m_bound.size()];
        }
        if (roll < 9) {
            return unbound_keys[m_random() % unbound_keys.size()];
        }
        return 0;
    }

    KeyBindings m_keys;
    std::mt19937_64 m_random;
    std::vector<int> m_bound;
    int m_held_key = 0;
    int m_held_frames = 0;
};

long long g_frames_played = 0;

// Plays the match; on the first broken rule returns where and why, else an empty string.
std::string Play(const Match& match)
{
    const ArenaSettings& settings = match.settings;
    // The game window plays a copy of the menu's match, so do the same.
    const Game built = MakeGame(settings);
    Game game(built);
    MatchWatch watch(game);
    Keyboard keyboard(match.controls, match.seed);

    for (long long frame = 1; frame <= match.frames; ++frame) {
        keyboard.PressKeys(game);
        game.Tick();
        ++g_frames_played;
        if (std::string fault = watch.Check(game); !fault.empty()) {
            return "seed " + std::to_string(match.seed) + ", frame " + std::to_string(frame) +
                   " (" + Describe(match) + "): " + fault;
        }
    }
    return {};
}

long long Scaled(long long frames)
{
    const char* scale = std::getenv("QUABBLE_LONGPLAY_SCALE");
    if (scale == nullptr || *scale == '\0') {
        return frames;
    }
    return static_cast<long long>(static_cast<double>(frames) * std::atof(scale));
}

void Verify(const std::string& fault)
{
    if (!fault.empty()) {
        const std::string replay = std::string(" -- replay: tst_longplay '") +
                                   QTest::currentTestFunction() + ":" + QTest::currentDataTag() +
                                   "'";
        QFAIL((fault + replay).c_str());
    }
}

} // namespace

class TestLongPlay : public QObject
{
    Q_OBJECT

private slots:
    void everySetting_data();
    void everySetting();
    void marathon_data();
    void marathon();
    void cleanupTestCase();
};

void TestLongPlay::everySetting_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("smallest 64x64") << 64 << 64;
    QTest::newRow("odd 65x97") << 65 << 97;
    QTest::newRow("narrow 64x1001") << 64 << 1001;
    QTest::newRow("flat 1001x64") << 1001 << 64;
    QTest::newRow("odd 333x211") << 333 << 211;
    QTest::newRow("dialog 640x400") << 640 << 400;
    QTest::newRow("odd 641x401") << 641 << 401;
    // Full screen: the available area less 8 by 50; with and without a task bar.
    QTest::newRow("full screen 800x800") << 792 << 750;
    QTest::newRow("full screen 1024x768") << 1016 << 718;
    QTest::newRow("full screen 1280x1024") << 1272 << 974;
    QTest::newRow("full screen 1366x768") << 1358 << 718;
    QTest::newRow("full screen 1366x728 available") << 1358 << 678;
    QTest::newRow("full screen 1440x900") << 1432 << 850;
    QTest::newRow("full screen 1536x864") << 1528 << 814;
    QTest::newRow("full screen 1920x1080") << 1912 << 1030;
    QTest::newRow("full screen 1920x1040 available") << 1912 << 990;
    QTest::newRow("full screen 2560x1440") << 2552 << 1390;
    QTest::newRow("full screen 3840x2160") << 3832 << 2110;
}

// Every combination of balls, obstacles, formation and friction in this arena size.
void TestLongPlay::everySetting()
{
    QFETCH(int, width);
    QFETCH(int, height);

    int combination = 0;
    for (const BallCount n_balls : {BallCount::one, BallCount::two}) {
        for (const ObstacleCount n_obstacles : {ObstacleCount::none, ObstacleCount::two}) {
            for (const Formation formation :
                 {Formation::line, Formation::circle_inward, Formation::circle_outward}) {
                for (const double friction : dialog_frictions) {
                    Match match;
                    match.settings = {width, height, n_balls, n_obstacles, formation, friction};
                    match.controls = MakeBindings(combination);
                    match.seed = static_cast<std::uint64_t>(width) * 1000003u +
                                 static_cast<std::uint64_t>(height) * 1009u +
                                 static_cast<std::uint64_t>(combination);
                    match.frames = Scaled(5000);
                    Verify(Play(match));
                    if (QTest::currentTestFailed()) {
                        return;
                    }
                    ++combination;
                }
            }
        }
    }
}

void TestLongPlay::marathon_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<BallCount>("n_balls");
    QTest::addColumn<ObstacleCount>("n_obstacles");
    QTest::addColumn<double>("friction");
    QTest::addColumn<int>("bindings");
    QTest::addColumn<quint64>("seed");

    // Without friction nothing ever slows down, so speeds pile up over a long match.
    const auto one = BallCount::one;
    const auto two = BallCount::two;
    const auto none = ObstacleCount::none;
    const auto pair = ObstacleCount::two;
    QTest::newRow("crowded 640x400 without friction")
        << 640 << 400 << two << pair << no_friction << 0 << quint64(1001);
    QTest::newRow("smallest without friction")
        << 64 << 64 << two << pair << no_friction << 2 << quint64(1002);
    QTest::newRow("full screen 1920x1080 without friction")
        << 1912 << 1030 << one << none << no_friction << 1 << quint64(1003);
    QTest::newRow("odd 641x401 low friction")
        << 641 << 401 << two << none << low_friction << 3 << quint64(1004);
}

// Almost three hours of one match.
void TestLongPlay::marathon()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(BallCount, n_balls);
    QFETCH(ObstacleCount, n_obstacles);
    QFETCH(double, friction);
    QFETCH(int, bindings);
    QFETCH(quint64, seed);

    Match match;
    match.settings = {width, height, n_balls, n_obstacles, Formation::circle_inward, friction};
    match.controls = MakeBindings(bindings);
    match.seed = seed;
    match.frames = Scaled(500000);
    Verify(Play(match));
}

void TestLongPlay::cleanupTestCase()
{
    std::printf("frames played: %lld\n", g_frames_played);
}

QTEST_MAIN(TestLongPlay)
#include "tst_longplay.moc"
