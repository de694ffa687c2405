// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer player's cost: one decision, at each level, over the frames of a real match.

#include "arena.h"
#include "computer.h"
#include "frame.h"
#include "game.h"
#include "level.h"
#include "match.h"
#include "settings.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using tamo::qbbl::Level;

// A minute of a match between two hard computers in the arena an untouched arena dialog
// gives, frame by frame: what a computer sees in play, rallies, goals and all.
const std::vector<tamo::qbbl::Game>& Frames()
{
    static const std::vector<tamo::qbbl::Game> frames = [] {
        tamo::qbbl::Match match(tamo::qbbl::MakeGame(tamo::qbbl::DefaultArena()),
                                {Level::hard, Level::hard}, 1);
        std::vector<tamo::qbbl::Game> result;
        for (int frame = 0; frame != tamo::qbbl::frames_per_minute; ++frame) {
            match.Frame();
            result.push_back(match.GetGame());
        }
        return result;
    }();
    return frames;
}

// One call of Decide per frame, walking through the recorded match over and over.
void BM_Decide(benchmark::State& state, Level level)
{
    const auto& frames = Frames();
    tamo::qbbl::Computer computer(0, level, 1);
    std::size_t frame = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(computer.Decide(frames[frame]));
        frame = frame + 1 == frames.size() ? 0 : frame + 1;
    }
}
BENCHMARK_CAPTURE(BM_Decide, easy, Level::easy);
BENCHMARK_CAPTURE(BM_Decide, normal, Level::normal);
BENCHMARK_CAPTURE(BM_Decide, hard, Level::hard);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
