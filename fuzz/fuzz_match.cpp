// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes a match as the window and the duel tool play it: presses and releases of controls
// from every source, frames, and every person letting go at once, with a held-key repeat of
// any delay and rate. After every step the match must stay sound: a copy fed the same stays
// equal by Hash; every frame keeps the game sound (MatchWatch); and pressing what the match
// says acted (GetActed) on a copy of the starting game before each Tick plays the very same
// game. A broken rule aborts, so libFuzzer keeps the input.
//
// Input layout: the arena (ReadArena: width, height, balls, obstacles, formation, friction),
// one byte for the match's length and one for each player's pilot (0 a person, 1 Easy,
// 2 Normal, 3 Hard; taken modulo 4), eight bytes of seed, then the repeat: two bytes of delay in
// milliseconds (little endian, up to 2047) and one byte of rate (a quarter of a repeat a second
// each, 0 never repeats, up to 63.5 a second; 0xff gives 1000 a second, more than one a frame).
// Every later byte is one step:
//   0x00-0x3f  one frame
//   0x40-0x7f  4 to 256 frames
//   0x80-0xef  a control: bit 0 press rather than release, bit 1 turn rather than push,
//              bits 2-3 the player (0, 1, or 2 and 3: not in the match), bits 4-6 the
//              source (taken modulo 3: keyboard, pad, the computer's own)
//   0xf0-0xff  every person lets go (the window losing the keyboard)

#include "arena.h"
#include "fuzzinput.h"
#include "game.h"
#include "keyrepeat.h"
#include "level.h"
#include "match.h"
#include "matchrule.h"
#include "testsupport/matchwatch.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace tamo::qbbl;
using tamo::qbbl::fuzz::Fail;
using tamo::qbbl::fuzz::Input;

namespace {

constexpr long long max_frames_per_input = 20000;
constexpr std::size_t players = 2;
constexpr unsigned pilot_choices = 4; // a person, or one of the three levels
constexpr unsigned match_lengths = 6;
constexpr unsigned max_delay_ms = 2047;
constexpr double rate_step = 0.25;  // repeats a second per unit of the rate byte
constexpr double flood_rate = 1000; // the top rate byte: many repeats in one frame
constexpr unsigned sources = 3;

// The match, a copy fed the same, and the starting game fed what the match says acted.
class Watched
{
public:
    Watched(const Game& game, const Pilots& pilots, std::uint64_t seed, const KeyRepeat& repeat,
            MatchRule rule)
        : m_match(game, pilots, seed, repeat, rule), m_copy(m_match), m_replay(game), m_watch(game)
    {
    }

    void Press(Control control, Source source)
    {
        m_match.Press(control, source);
        m_copy.Press(control, source);
        Compare();
    }

    void Release(Control control, Source source)
    {
        m_match.Release(control, source);
        m_copy.Release(control, source);
        Compare();
    }

    void ReleasePeople()
    {
        m_match.ReleasePeople();
        m_copy.ReleasePeople();
        Compare();
    }

    void Frame()
    {
        const bool was_over = m_match.IsOver();
        m_match.Frame();
        m_copy.Frame();
        ++m_frame;
        Compare();
        if (was_over) {
            if (!m_match.GetActed().empty()) {
                Fail("a control acted after the match was over", m_frame);
            }
            return;
        }
        for (const Control& control : m_match.GetActed()) {
            m_replay.Press(control);
        }
        m_replay.Tick();
        if (m_replay.Hash() != m_match.GetGame().Hash()) {
            Fail("the game played again from the acted controls differs", m_frame);
        }
        if (std::string fault = m_watch.Check(m_match.GetGame()); !fault.empty()) {
            Fail(fault, m_frame);
        }
    }

    [[nodiscard]] long long Frames() const { return m_frame; }

private:
    void Compare() const
    {
        if (m_match.Hash() != m_copy.Hash()) {
            Fail("a copy of the match fed the same differs", m_frame);
        }
    }

    Match m_match;
    Match m_copy;
    Game m_replay;
    MatchWatch m_watch;
    long long m_frame = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);

    const ArenaSettings settings = fuzz::ReadArena(input);
    const MatchRule rule = RuleOf(static_cast<MatchLength>(input.Byte() % match_lengths));

    Pilots pilots(players);
    for (auto& pilot : pilots) {
        const unsigned choice = input.Byte() % pilot_choices;
        if (choice != 0) {
            pilot = all_levels[choice - 1];
        }
    }
    const std::uint64_t seed = input.Long();
    const int delay_ms = static_cast<int>(input.Word() % (max_delay_ms + 1));
    const std::uint8_t rate_byte = input.Byte();
    const double rate = rate_byte == 0xff ? flood_rate : rate_byte * rate_step;

    Watched match(MakeGame(settings), pilots, seed, KeyRepeat(delay_ms, rate), rule);

    while (!input.AtEnd() && match.Frames() < max_frames_per_input) {
        const std::uint8_t step = input.Byte();
        if (step < 0x80) {
            const long long frames = step < 0x40 ? 1 : (step - 0x3f) * 4;
            for (long long i = 0; i != frames && match.Frames() < max_frames_per_input; ++i) {
                match.Frame();
            }
        } else if (step < 0xf0) {
            const unsigned bits = step - 0x80U;
            const Control control{(bits >> 2) & 3U,
                                  (bits & 2U) != 0 ? Action::turn : Action::accelerate};
            const auto source = static_cast<Source>(((bits >> 4) & 7U) % sources);
            if ((bits & 1U) != 0) {
                match.Press(control, source);
            } else {
                match.Release(control, source);
            }
        } else {
            match.ReleasePeople();
        }
    }
    return 0;
}
