// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strengthtable.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <sstream>
#include <thread>
#include <vector>

namespace tamo::qbbl::duel {

namespace {

// Plays every listed pair twice, with the stronger side in red and then in blue, and sets out the
// records as Markdown rows. StrengthTable builds all the duels first; worker threads then draw
// indices from a shared counter and store each result at its duel's index. The rows therefore keep
// a fixed order whichever duel finishes first. Row turns the red and blue totals into the stronger
// side's view.
struct Pair
{
    const char* stronger;
    const char* weaker;
};

constexpr Pair pairs[] = {
    {"easy", "idle"},   {"normal", "idle"},   {"hard", "idle"},
    {"normal", "easy"}, {"hard", "normal"},   {"hard", "easy"},
    {"easy", "masher"}, {"normal", "masher"}, {"hard", "masher"},
};

constexpr double percent = 100.0;

// One row: the stronger side's record in the duel where it played SIDE.
std::string Row(const Pair& pair, bool stronger_red, const Options& options, const Result& result)
{
    const int won = stronger_red ? result.red_wins : result.blue_wins;
    const int lost = stronger_red ? result.blue_wins : result.red_wins;
    const std::int64_t goals = stronger_red ? result.red_goals : result.blue_goals;
    const std::int64_t against = stronger_red ? result.blue_goals : result.red_goals;
    const int decided = won + lost;
    char figures[160];
    // The first share counts draws and the second leaves them out: 6 won, 2 lost and 2 drawn of 10
    // give 60 % and 75 %. When all are drawn, the second is 0 instead of a division by zero.
    std::snprintf(figures, sizeof figures, "%.0f %% | %.0f %% | %lld | %lld | %+.2f",
                  percent * won / options.matches, decided != 0 ? percent * won / decided : 0.0,
                  static_cast<long long>(goals), static_cast<long long>(against),
                  static_cast<double>(goals - against) / MinutesPlayed(result));
    std::ostringstream row;
    row << "| " << pair.stronger << " | " << pair.weaker << " | " << (stronger_red ? "red" : "blue")
        << " | " << won << " | " << lost << " | " << result.draws << " | " << figures << " |\n";
    return row.str();
}

} // namespace

std::string StrengthTable(const Options& options)
{
    // Duel 2i has pair i's stronger side in red, duel 2i + 1 in blue.
    std::vector<Options> duels;
    for (const Pair& pair : pairs) {
        for (const bool stronger_red : {true, false}) {
            Options duel = options;
            duel.red = stronger_red ? pair.stronger : pair.weaker;
            duel.blue = stronger_red ? pair.weaker : pair.stronger;
            duels.push_back(duel);
        }
    }
    // Full size before any thread starts: the vector never reallocates under the workers, and each
    // element has one writer, so no lock is needed.
    std::vector<Result> results(duels.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&duels, &results, &next] {
        // The atomic increment gives each index to one worker only; a worker stops at its first
        // index past the end.
        for (std::size_t i = next++; i < duels.size(); i = next++) {
            results[i] = Play(duels[i]);
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp then still starts one
    // worker, and never more than there are duels.
    const std::size_t workers =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, duels.size());
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i != workers; ++i) {
        threads.emplace_back(work);
    }
    // The results may be read only after this, as the workers write them until they end.
    threads.clear(); // joins them

    std::ostringstream out;
    out << options.matches << " matches of " << options.minutes << " minutes on each side, seed "
        << options.seed << ": quabble-duel --red R --blue B --matches " << options.matches
        << " --minutes " << options.minutes << " --seed " << options.seed;
    for (const std::string& argument : options.arena_arguments) {
        out << ' ' << argument;
    }
    out << " --json\n\n"
        << "| Stronger | Weaker | Its side | Won | Lost | Drawn | Won of all | Won of decided | "
           "Its "
           "goals | Their goals | Goal difference a minute |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (std::size_t i = 0; i != duels.size(); ++i) {
        // Undoes the numbering above: i = 5 is pair 2, hard against idle, with hard in blue.
        out << Row(pairs[i / 2], i % 2 == 0, duels[i], results[i]);
    }
    return out.str();
}

} // namespace tamo::qbbl::duel
