// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Records a seeded match to a replay file, or plays a replay file through and prints where it
// ended. Built with the model alone (no Qt) for Linux, for newer CPUs and for Windows, so that a
// replay written by one build is played by another (cross-replays.sh):
//
//   quabble_replay_tool record FILE [--seed N] [--frames N]
//   quabble_replay_tool play FILE
//
// Both print one line: "frames F score R:B hash H". `play` exits 0 when the replay reached its
// recorded end, 1 when it did not, 2 when the file cannot be read or the command line is wrong.

#include "arena.h"
#include "match.h"
#include "modelversion.h"
#include "replay.h"
#include "replaycodec.h"
#include "replayplayer.h"
#include "replayrecorder.h"

#include <charconv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

using namespace tamo::qbbl;

namespace {

constexpr std::int64_t default_frames = 30'000; // ten minutes
constexpr std::uint64_t default_seed = 24;
// A person's control goes down or up in about one frame of this many.
constexpr std::uint64_t input_one_in = 3;
// And every person lets go (the window lost the keyboard) in about one input of this many.
constexpr std::uint64_t release_people_one_in = 200;

int Usage(const std::string& problem)
{
    std::fprintf(stderr,
                 "quabble_replay_tool: %s\n"
                 "usage: quabble_replay_tool record FILE [--seed N] [--frames N]\n"
                 "       quabble_replay_tool play FILE\n",
                 problem.c_str());
    return 2;
}

template <typename Number> bool ParseNumber(std::string_view text, Number& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

void PrintEnd(const Match& match, std::int64_t frames)
{
    const auto [red, blue] = match.GetGame().GetScore();
    std::printf("frames %" PRId64 " score %d:%d hash %016" PRIx64 "\n", frames, red, blue,
                match.Hash());
}

// A person (red) against the hard computer, in the crowded arena, the person at the keys and a
// pad at random.
int Record(const std::string& path, std::uint64_t seed, std::int64_t frames)
{
    ReplaySetup setup;
    setup.model = model_version;
    setup.arena = DefaultArena();
    setup.arena.n_balls = BallCount::two;
    setup.arena.n_obstacles = ObstacleCount::two;
    setup.arena.friction = low_friction;
    setup.names = {"Person", "Hard"};
    setup.pilots = {std::nullopt, Level::hard};
    setup.seed = seed;
    ReplayRecorder recorder(setup);
    Match match = StartMatch(setup);
    std::mt19937_64 random(seed);
    for (std::int64_t frame = 0; frame != frames; ++frame) {
        while (random() % input_one_in == 0) {
            if (random() % release_people_one_in == 0) {
                match.ReleasePeople();
                continue;
            }
            const Control control{0, random() % 2 == 0 ? Action::accelerate : Action::turn};
            const Source source = random() % 2 == 0 ? Source::keyboard : Source::pad;
            if (random() % 2 == 0) {
                match.Press(control, source);
            } else {
                match.Release(control, source);
            }
        }
        match.Frame();
        recorder.Record(match);
    }
    const std::vector<std::uint8_t> bytes = EncodeReplay(recorder.GetReplay());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "quabble_replay_tool: cannot write %s\n", path.c_str());
        return 2;
    }
    PrintEnd(match, frames);
    return 0;
}

int Play(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "quabble_replay_tool: cannot open %s\n", path.c_str());
        return 2;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    const DecodedReplay decoded = DecodeReplay(bytes);
    if (!decoded.replay) {
        std::fprintf(stderr, "quabble_replay_tool: %s: %s\n", path.c_str(),
                     Describe(decoded.error).c_str());
        return 2;
    }
    ReplayPlayer player(*decoded.replay);
    player.Seek(player.GetLength());
    PrintEnd(player.GetMatch(), player.GetFrame());
    if (!player.ReachesRecordedEnd()) {
        std::fprintf(stderr, "quabble_replay_tool: %s does not reach its recorded end\n",
                     path.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2) {
        return Usage("needs a command and a file");
    }
    const std::string& command = arguments[0];
    const std::string& file = arguments[1];
    if (command == "play") {
        return arguments.size() == 2 ? Play(file) : Usage("play takes a file alone");
    }
    if (command != "record") {
        return Usage("unknown command " + command);
    }
    std::uint64_t seed = default_seed;
    std::int64_t frames = default_frames;
    for (std::size_t i = 2; i < arguments.size(); i += 2) {
        if (i + 1 == arguments.size()) {
            return Usage(arguments[i] + " needs a value");
        }
        const std::string& value = arguments[i + 1];
        if (arguments[i] == "--seed") {
            if (!ParseNumber(value, seed)) {
                return Usage("bad value for --seed: " + value);
            }
        } else if (arguments[i] == "--frames") {
            if (!ParseNumber(value, frames) || frames < 0 || frames > max_replay_frames) {
                return Usage("bad value for --frames: " + value);
            }
        } else {
            return Usage("unknown option " + arguments[i]);
        }
    }
    return Record(file, seed, frames);
}
