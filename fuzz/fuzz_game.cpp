// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes a match: the input chooses the arena, the key bindings and a run of key presses and
// frames; each press pushes and turns the players as the key bindings say. After every frame each
// moving sprite must be inside the walls with finite numbers, and no goal counter may go down; a
// broken rule aborts, so libFuzzer keeps the input. (The set-up alone is not checked: two balls
// placed side by side stick out of an arena narrower than 66 pixels until the first frame.)
//
// Input layout: width and height (two bytes each, little endian, mapped onto 64..7680 and
// 64..4320), then one byte each for balls, obstacles, formation and friction, then four bytes
// choosing the keys for red accelerate, blue accelerate, red turn and blue turn. Every later
// byte is one step:
//   0x00-0x3f  one frame
//   0x40-0x7f  4 to 256 frames
//   0x80-0xbf  a bound key
//   0xc0-0xef  an unbound key, or 0
//   0xf0-0xff  the key code in the next four bytes

#include "arena.h"
#include "game.h"
#include "keybindings.h"
#include "testsupport/matchwatch.h"
#include "testsupport/playinput.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace tamo::qbbl;

namespace {

constexpr int min_size = 64;
constexpr int max_width = 7680;
constexpr int max_height = 4320;
constexpr long long max_frames_per_input = 20000;

// Reads the input front to back; past its end every byte reads as 0.
class Input
{
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    [[nodiscard]] bool AtEnd() const { return m_position >= m_size; }

    std::uint8_t Byte() { return AtEnd() ? 0 : m_data[m_position++]; }

    unsigned Word()
    {
        const unsigned low = Byte();
        const unsigned high = Byte();
        return low | high << 8;
    }

    std::int32_t Int()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift != 32; shift += 8) {
            value |= static_cast<std::uint32_t>(Byte()) << shift;
        }
        return static_cast<std::int32_t>(value);
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

// Everything the press-key dialog can store: the default keys and the unbound ones.
int BindableKey(std::uint8_t choice)
{
    constexpr int defaults[] = {Qt::Key_W, Qt::Key_Up, Qt::Key_D, Qt::Key_Right};
    const std::size_t n = std::size(defaults) + unbound_keys.size();
    const std::size_t index = choice % n;
    return index < std::size(defaults) ? defaults[index]
                                       : unbound_keys[index - std::size(defaults)];
}

[[noreturn]] void Fail(const std::string& fault, long long frame)
{
    std::fprintf(stderr, "broken rule at frame %lld: %s\n", frame, fault.c_str());
    std::abort();
}

long long g_frames = 0;

void PrintFrames()
{
    std::printf("frames played: %lld\n", g_frames);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The match needs no display, so nothing of Qt is set up.
    (void)argc;
    (void)argv;
    std::atexit(PrintFrames);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);

    ArenaSettings settings;
    settings.screen_width = min_size + static_cast<int>(input.Word() % (max_width - min_size + 1));
    settings.screen_height =
        min_size + static_cast<int>(input.Word() % (max_height - min_size + 1));
    settings.n_balls = input.Byte() % 2 == 0 ? BallCount::one : BallCount::two;
    settings.n_obstacles = input.Byte() % 2 == 0 ? ObstacleCount::none : ObstacleCount::two;
    settings.formation = static_cast<Formation>(input.Byte() % 3);
    settings.friction = dialog_frictions[input.Byte() % dialog_frictions.size()];

    Controls controls;
    controls.keys_accel = {BindableKey(input.Byte()), BindableKey(input.Byte())};
    controls.keys_turn = {BindableKey(input.Byte()), BindableKey(input.Byte())};
    controls.names = {"Player 1", "Player 2"};
    const std::vector<int> bound = {controls.keys_accel[0], controls.keys_accel[1],
                                    controls.keys_turn[0], controls.keys_turn[1]};

    const KeyBindings keys(controls);
    const auto press_key = [&keys](Game& game, int key) {
        for (const Control control : keys.ControlsOf(key)) {
            game.Press(control);
        }
    };

    const Game built = MakeGame(settings);
    Game game(built);
    MatchWatch watch(game);

    long long frame = 0;
    while (!input.AtEnd() && frame < max_frames_per_input) {
        const std::uint8_t step = input.Byte();
        if (step < 0x80) {
            const long long frames = step < 0x40 ? 1 : (step - 0x3f) * 4;
            for (long long i = 0; i != frames && frame < max_frames_per_input; ++i) {
                game.Tick();
                ++frame;
                ++g_frames;
                if (std::string fault = watch.Check(game); !fault.empty()) {
                    Fail(fault, frame);
                }
            }
        } else if (step < 0xc0) {
            press_key(game, bound[step % bound.size()]);
        } else if (step < 0xf0) {
            const std::size_t index = (step - 0xc0) % (unbound_keys.size() + 1);
            press_key(game, index < unbound_keys.size() ? unbound_keys[index] : 0);
        } else {
            // Any key, F2 too: ending the program on it is the window's business.
            press_key(game, input.Int());
        }
    }
    return 0;
}
