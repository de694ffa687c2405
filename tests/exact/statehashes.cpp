// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a seeded random match in each of four arenas, then a match between computers in each,
// and prints the hash of the whole state (Game::Hash, Match::Hash) every few frames. Every build of
// the model, on any machine, must print the same lines: the Linux build, the same binary on a CPU
// without FMA, a build for newer CPUs and the Windows build are compared line by line
// (compare-hashes.sh). Only the model: no Qt.
//
//   quabble_state_hashes [--frames N] [--every N] [--seed N]

#include "arena.h"
#include "game.h"
#include "level.h"
#include "match.h"

#include <charconv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>
#include <vector>

using namespace tamo::qbbl;

namespace {

constexpr long long default_frames = 100'000;
constexpr long long default_every = 250;
constexpr std::uint64_t default_seed = 24;
// Ten hours of play; more is a typing slip.
constexpr long long max_frames = 1'800'000;

// A key goes down in one frame of this many.
constexpr std::uint64_t press_one_in = 3;

struct Options
{
    long long frames = default_frames;
    long long every = default_every;
    std::uint64_t seed = default_seed;
};

struct NamedArena
{
    const char* name;
    ArenaSettings settings;
};

std::vector<NamedArena> Arenas()
{
    ArenaSettings crowded = DefaultArena();
    crowded.n_balls = BallCount::two;
    crowded.n_obstacles = ObstacleCount::two;
    ArenaSettings low = DefaultArena();
    low.friction = low_friction;
    ArenaSettings medium_line = DefaultArena();
    medium_line.friction = medium_friction;
    medium_line.formation = Formation::line;
    return {{"default", DefaultArena()},
            {"two-balls-obstacles", crowded},
            {"friction-low", low},
            {"friction-medium-line", medium_line}};
}

// SplitMix64: a few lines, the same numbers everywhere (the standard library's distributions
// are not).
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next()
    {
        m_state += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t m_state;
};

void Play(const NamedArena& arena, std::size_t index, const Options& options)
{
    Game game = MakeGame(arena.settings);
    Random random(options.seed * 4 + index);
    for (long long frame = 1; frame <= options.frames; ++frame) {
        const std::uint64_t r = random.Next();
        if (r % press_one_in == 0) {
            const std::size_t player = (r >> 8) & 1U;
            game.Press(player, (r >> 9) & 1U ? Action::turn : Action::accelerate);
        }
        game.Tick();
        if (frame % options.every == 0) {
            std::printf("%s %lld %016" PRIx64 "\n", arena.name, frame, game.Hash());
        }
    }
    const auto [red, blue] = game.GetScore();
    std::printf("%s end %d:%d %016" PRIx64 "\n", arena.name, red, blue, game.Hash());
}

// The same arena with computers at both controls: their decisions go into duels and replays,
// so they too must give the same bits everywhere.
void PlayComputers(const NamedArena& arena, const Pilots& pilots, std::size_t index,
                   const Options& options)
{
    Match match(MakeGame(arena.settings), pilots, options.seed * 4 + index);
    for (long long frame = 1; frame <= options.frames; ++frame) {
        match.Frame();
        if (frame % options.every == 0) {
            std::printf("%s-computers %lld %016" PRIx64 "\n", arena.name, frame, match.Hash());
        }
    }
    const auto [red, blue] = match.GetGame().GetScore();
    std::printf("%s-computers end %d:%d %016" PRIx64 "\n", arena.name, red, blue, match.Hash());
}

template <typename Number> bool ParseNumber(const char* text, Number& value)
{
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return error == std::errc() && end == view.data() + view.size();
}

int Usage(const char* complaint, const char* argument)
{
    std::fprintf(stderr, "quabble_state_hashes: %s%s\n", complaint, argument);
    std::fprintf(stderr, "usage: quabble_state_hashes [--frames 1..%lld] [--every N] [--seed N]\n",
                 max_frames);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option(argv[i]);
        if (i + 1 == argc) {
            return Usage("missing value or unknown option: ", argv[i]);
        }
        const char* value = argv[++i];
        bool fine = false;
        if (option == "--frames") {
            fine = ParseNumber(value, options.frames) && options.frames >= 1 &&
                   options.frames <= max_frames;
        } else if (option == "--every") {
            fine = ParseNumber(value, options.every) && options.every >= 1;
        } else if (option == "--seed") {
            fine = ParseNumber(value, options.seed);
        } else {
            return Usage("unknown option: ", argv[i - 1]);
        }
        if (!fine) {
            return Usage("bad value for ", argv[i - 1]);
        }
    }

    const std::vector<NamedArena> arenas = Arenas();
    for (std::size_t i = 0; i != arenas.size(); ++i) {
        Play(arenas[i], i, options);
    }
    // Every level, and each level on both sides.
    const Pilots pilots[] = {{Level::easy, Level::normal},
                             {Level::hard, Level::easy},
                             {Level::normal, Level::hard},
                             {Level::hard, Level::normal}};
    for (std::size_t i = 0; i != arenas.size(); ++i) {
        PlayComputers(arenas[i], pilots[i], i, options);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
