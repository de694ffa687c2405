// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "inputevent.h"
#include "level.h"
#include "match.h"
#include "matchrule.h"
#include "settings.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tamo::qbbl {

// Everything a match is made from: with the same set-up and the same inputs, a match plays
// the same on every machine that runs the same model version.
struct ReplaySetup
{
    std::uint32_t model = 0; // the model version that played it (model_version)
    // When the match began, in seconds since 1970 (UTC); only shown, never played.
    std::int64_t started = 0;
    ArenaSettings arena;
    MatchRule rule;
    // Player i's name and pilot: empty for a person, else the computer's level.
    std::vector<std::string> names;
    Pilots pilots;
    std::uint64_t seed = 0; // the computers' luck (Match's seed)
    // The held-key repeat the match used (KeyRepeat's delay and rate).
    std::int32_t repeat_delay_ms = KeyRepeat::default_delay_ms;
    double repeat_rate = KeyRepeat::default_rate;

    friend bool operator==(const ReplaySetup&, const ReplaySetup&) = default;
};

// One input and the number of frames played before it.
struct ReplayStep
{
    std::int64_t frame = 0;
    InputEvent input;

    friend bool operator==(const ReplayStep&, const ReplayStep&) = default;
};

// How the recorded match ended up, kept so that a list of replays shows it without playing
// them, and so that playing one can tell whether it reached the same end.
struct ReplaySummary
{
    std::int64_t frames = 0;                     // frames played
    std::pair<std::int32_t, std::int32_t> score; // red's goals, blue's
    std::uint64_t hash = 0;                      // Match::Hash after the last frame

    friend bool operator==(const ReplaySummary&, const ReplaySummary&) = default;
};

// A recorded match: its set-up, then every input in the order the match took it.
struct Replay
{
    ReplaySetup setup;
    std::vector<ReplayStep> steps; // frames never decrease
    ReplaySummary summary;

    friend bool operator==(const Replay&, const Replay&) = default;
};

// The longest match a replay holds: six hours.
inline constexpr std::int64_t max_replay_frames = 6LL * 60 * frames_per_minute;

// The match a set-up makes, before its first frame.
[[nodiscard]] Match StartMatch(const ReplaySetup& setup);

} // namespace tamo::qbbl
