// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The end of a benchmark program's main, shared: a benchmark that cannot measure marks the
// run as failed, so that a smoke run of it in CTest fails too (Google Benchmark itself only
// prints the error and exits 0).

#include <benchmark/benchmark.h>

namespace bench {

inline bool g_failed = false;

// Stops the benchmark with the reason and fails the run.
inline void Fail(benchmark::State& state, const char* reason)
{
    g_failed = true;
    state.SkipWithError(reason);
}

// Runs the benchmarks the command line selects: 2 (after the usage) for arguments it does not
// know, 1 when a benchmark failed, else 0.
inline int RunBenchmarks(int argc, char** argv, int (*usage)())
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return usage();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_failed ? 1 : 0;
}

} // namespace bench
