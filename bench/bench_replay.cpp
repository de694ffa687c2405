// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving about in a replay of a ten-minute match, a person against the hard computer with two
// balls and obstacles: a jump to the next goal and back to the previous one (each plays on
// from the snapshot before it), a jump to a frame anywhere, and loading the replay (which plays
// it through once). The goal is a jump well under 10 ms. And what the largest file the game
// reads holds in memory once read: its bytes held, printed, not timed.

#include "arena.h"
#include "frame.h"
#include "match.h"
#include "modelversion.h"
#include "replay.h"
#include "replaycodec.h"
#include "replayfile.h"
#include "replayplayer.h"
#include "replayrecorder.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

using namespace tamo::qbbl;

const Replay& TenMinutes()
{
    static const Replay replay = [] {
        ReplaySetup setup;
        setup.model = model_version;
        setup.arena = DefaultArena();
        setup.arena.n_balls = BallCount::two;
        setup.arena.n_obstacles = ObstacleCount::two;
        setup.names = {"Person", "Hard"};
        setup.pilots = {std::nullopt, Level::hard};
        setup.seed = 1;
        ReplayRecorder recorder(setup);
        Match match = StartMatch(setup);
        std::mt19937_64 random(1);
        for (int frame = 0; frame != 10 * frames_per_minute; ++frame) {
            if (random() % 3 == 0) {
                const Control control{0, random() % 2 == 0 ? Action::accelerate : Action::turn};
                if (random() % 2 == 0) {
                    match.Press(control, Source::keyboard);
                } else {
                    match.Release(control, Source::keyboard);
                }
            }
            match.Frame();
            recorder.Record(match);
        }
        return recorder.GetReplay();
    }();
    return replay;
}

void BM_Load(benchmark::State& state)
{
    for (auto _ : state) {
        ReplayPlayer player(TenMinutes());
        benchmark::DoNotOptimize(player.GetGoals().size());
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// From the start to the next goal and the next, through the whole match, then back through
// every previous goal: one jump per iteration.
void BM_JumpToGoal(benchmark::State& state)
{
    ReplayPlayer player(TenMinutes());
    bool forward = true;
    for (auto _ : state) {
        auto target = forward ? player.NextGoal() : player.PreviousGoal();
        if (!target) {
            forward = !forward;
            target = forward ? player.NextGoal() : player.PreviousGoal();
        }
        player.Seek(target.value_or(0));
        benchmark::DoNotOptimize(player.GetMatch().Hash());
    }
    state.counters["goals"] = static_cast<double>(player.GetGoals().size());
}
BENCHMARK(BM_JumpToGoal)->Unit(benchmark::kMillisecond);

// The worst place to land: a frame just before a snapshot, reached from far away.
void BM_SeekAnywhere(benchmark::State& state)
{
    ReplayPlayer player(TenMinutes());
    std::mt19937_64 random(2);
    for (auto _ : state) {
        const auto snapshot =
            static_cast<std::int64_t>(
                random() %
                static_cast<std::uint64_t>(player.GetLength() / ReplayPlayer::snapshot_frames)) +
            1;
        player.Seek(snapshot * ReplayPlayer::snapshot_frames - 1);
        benchmark::DoNotOptimize(player.GetMatch().Hash());
        player.Seek(0);
    }
}
BENCHMARK(BM_SeekAnywhere)->Unit(benchmark::kMillisecond);

// The largest file the game reads, as full as a file can be: two people, and every frame with
// as many inputs as a frame takes.
const std::vector<std::uint8_t>& LargestFile()
{
    static const std::vector<std::uint8_t> bytes = [] {
        Replay replay;
        replay.setup.model = model_version;
        replay.setup.arena = DefaultArena();
        replay.setup.names = {"Red", "Blue"};
        replay.setup.pilots = {std::nullopt, std::nullopt};
        // An input is a byte; a little room is left for the set-up and the summary.
        constexpr std::size_t room = 128;
        const auto frames = static_cast<std::int64_t>(
            (static_cast<std::size_t>(ReplayFile::max_bytes) - room) / Match::max_inputs_a_frame);
        replay.summary.frames = frames;
        replay.steps.reserve(static_cast<std::size_t>(frames) * Match::max_inputs_a_frame);
        for (std::int64_t frame = 0; frame != frames; ++frame) {
            for (std::size_t i = 0; i != Match::max_inputs_a_frame; ++i) {
                replay.steps.push_back(
                    {frame, {InputEvent::Kind::press, {i % 2, Action::turn}, Source::pad}});
            }
        }
        return EncodeReplay(replay);
    }();
    return bytes;
}

void BM_ReadLargestFile(benchmark::State& state)
{
    const std::vector<std::uint8_t>& file = LargestFile();
    std::size_t held = 0;
    std::size_t steps = 0;
    for (auto _ : state) {
        const DecodedReplay decoded = DecodeReplay(file);
        steps = decoded.replay ? decoded.replay->steps.size() : 0;
        held = decoded.replay ? decoded.replay->steps.capacity() * sizeof(ReplayStep) : 0;
        benchmark::DoNotOptimize(held);
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
    state.counters["inputs"] = static_cast<double>(steps);
    state.counters["bytes_held"] = static_cast<double>(held);
    state.counters["held_per_file_byte"] =
        static_cast<double>(held) / static_cast<double>(file.size());
}
BENCHMARK(BM_ReadLargestFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
