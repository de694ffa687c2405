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
#include "fuzzinput.h"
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

constexpr long long max_frames_per_input = 20000;

// Everything the press-key dialog can store: the default keys and the unbound ones.
int BindableKey(std::uint8_t choice)
{
    constexpr int defaults[] = {Qt::Key_W, Qt::Key_Up, Qt::Key_D, Qt::Key_Right};
    const std::size_t n = std::size(defaults) + unbound_keys.size();
    const std::size_t index = choice % n;
    return index < std::size(defaults) ? defaults[index]
                                       : unbound_keys[index - std::size(defaults)];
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
    fuzz::Input input(data, size);

    ArenaSettings settings = fuzz::ReadArena(input);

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
                    fuzz::Fail(fault, frame);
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
