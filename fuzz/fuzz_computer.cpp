// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the computer player: the input chooses the arena, who steers each player (a person or
// the computer at a level), the computers' seed and a run of frames and a person's presses.
// Every frame each computer decides on the match as it stands, and its hands must be sound: a
// control it held in the last frame is let go in this one (never faster than a held key
// repeats), and a copy of the computer decides the same. Its presses act on its own player
// only, as the match plays them; then the frame ticks and the match must stay sound (every
// moving sprite inside the walls with finite numbers, no goal counter going down). A broken
// rule aborts, so libFuzzer keeps the input.
//
// Input layout: width and height (two bytes each, little endian, mapped onto 64..7680 and
// 64..4320), then one byte each for balls, obstacles, formation and friction, one byte for each
// player's pilot (0 a person, 1 Easy, 2 Normal, 3 Hard; taken modulo 4) and eight bytes of
// seed. Every later byte is one step:
//   0x00-0x3f  one frame
//   0x40-0x7f  4 to 256 frames
//   0x80-0xff  a person's press: bit 0 the player, bit 1 turn rather than push (a press for a
//              player the computer steers does nothing, as in a match)

#include "arena.h"
#include "computer.h"
#include "fuzzinput.h"
#include "game.h"
#include "level.h"
#include "testsupport/matchwatch.h"
#include "testsupport/playinput.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

using namespace tamo::qbbl;

namespace {

constexpr long long max_frames_per_input = 20000;
constexpr std::size_t players = 2;
constexpr unsigned pilot_choices = 4; // a person, or one of the three levels

long long g_decisions = 0;

void PrintDecisions()
{
    std::printf("decisions made: %lld\n", g_decisions);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    (void)argc;
    (void)argv;
    std::atexit(PrintDecisions);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);

    ArenaSettings settings = fuzz::ReadArena(input);

    std::array<std::optional<Computer>, players> computers;
    std::array<std::uint8_t, players> pilots{};
    for (std::uint8_t& pilot : pilots) {
        pilot = static_cast<std::uint8_t>(input.Byte() % pilot_choices);
    }
    const std::uint64_t seed = input.Long();
    for (std::size_t player = 0; player != players; ++player) {
        if (pilots[player] != 0) {
            computers[player].emplace(player, all_levels[pilots[player] - 1], seed + player);
        }
    }

    Game game = MakeGame(settings);
    MatchWatch watch(game);
    std::array<Hands, players> last{};

    long long frame = 0;
    while (!input.AtEnd() && frame < max_frames_per_input) {
        const std::uint8_t step = input.Byte();
        if (step >= 0x80) {
            const std::size_t player = step & 1U;
            if (!computers[player]) {
                game.Press(player, (step & 2U) != 0 ? Action::turn : Action::accelerate);
            }
            continue;
        }
        const long long frames = step < 0x40 ? 1 : (step - 0x3f) * 4;
        for (long long i = 0; i != frames && frame < max_frames_per_input; ++i) {
            for (std::size_t player = 0; player != players; ++player) {
                if (!computers[player]) {
                    continue;
                }
                Computer copy = *computers[player];
                const Hands hands = computers[player]->Decide(game);
                const Hands again = copy.Decide(game);
                ++g_decisions;
                if (hands.push != again.push || hands.turn != again.turn) {
                    fuzz::Fail("a copy of computer " + std::to_string(player) +
                                   " decided otherwise",
                               frame);
                }
                if ((hands.push && last[player].push) || (hands.turn && last[player].turn)) {
                    fuzz::Fail("computer " + std::to_string(player) +
                                   " held a control two frames running",
                               frame);
                }
                last[player] = hands;
                if (hands.push) {
                    game.Press(player, Action::accelerate);
                }
                if (hands.turn) {
                    game.Press(player, Action::turn);
                }
            }
            game.Tick();
            ++frame;
            if (std::string fault = watch.Check(game); !fault.empty()) {
                fuzz::Fail(fault, frame);
            }
        }
    }
    return 0;
}
