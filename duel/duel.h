// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "arenachoices.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamo::qbbl::duel {

// Who plays a side: nobody at the controls ("idle"), the computer at a level, or a person
// who mashes the keys with no plan ("masher").
[[nodiscard]] std::vector<std::string> SideNames();

// The most the command line takes: a million matches, or a week of play in one.
constexpr int max_matches = 1'000'000;
constexpr int max_minutes = 7 * 24 * 60;
// How long a match with an end (--match) may last when --minutes does not say: one that has not
// ended by then (nobody scores, say) stops there, unfinished.
constexpr int longest_match_minutes = 60;

struct Options
{
    std::string red = "hard";
    std::string blue = "idle";
    int matches = 10;
    // An endless match's length; for a match with an end, the most it may last.
    int minutes = 3;
    std::uint64_t seed = 1;
    bool json = false;
    bool table = false; // the strength table instead of one duel
    bool help = false;  // the usage, and nothing played
    ArenaChoices arena; // the arena dialog's defaults unless asked otherwise; the match's length
    // The options that set the arena, as given, in order.
    std::vector<std::string> arena_arguments;
    // Where each match's replay goes (match-N.qreplay, N from 1); empty: nowhere.
    std::string save_replay;
};

struct Result
{
    int red_wins = 0;
    int blue_wins = 0;
    int draws = 0;
    std::int64_t red_goals = 0;
    std::int64_t blue_goals = 0;
    // Matches with an end that had not ended when their minutes ran out; they count by their
    // score among the wins and draws.
    int unfinished = 0;
    std::int64_t frames = 0; // played in all the matches
};

// The options from the command line, or an explanation of what is wrong with it.
struct Parsed
{
    std::optional<Options> options;
    std::string error;
};
[[nodiscard]] Parsed ParseArguments(const std::vector<std::string>& arguments);

// Plays the matches one after another, match i with a seed made from the options' seed and i.
// With save_replay, writes each match's replay there (making the folder); throws
// std::runtime_error when it cannot.
[[nodiscard]] Result Play(const Options& options);

// The word --match takes for the options' match length.
[[nodiscard]] std::string_view MatchKey(const Options& options);
// The minutes the matches of a result lasted together.
[[nodiscard]] double MinutesPlayed(const Result& result);

[[nodiscard]] std::string Json(const Options& options, const Result& result);
[[nodiscard]] std::string Table(const Options& options, const Result& result);

} // namespace tamo::qbbl::duel
