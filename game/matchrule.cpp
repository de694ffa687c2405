// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "matchrule.h"

#include <algorithm>

namespace tamo::qbbl {

namespace {

// Decides from the score and the frames played alone whether a match is over and who leads,
// keeping no state between calls.
std::int64_t TimeInFrames(const MatchRule& rule)
{
    return static_cast<std::int64_t>(rule.count) * frames_per_minute;
}

} // namespace

Verdict Judge(const MatchRule& rule, std::pair<int, int> score, std::int64_t frames)
{
    const auto [red, blue] = score;
    Verdict verdict;
    verdict.outcome = red > blue ? Outcome::red : blue > red ? Outcome::blue : Outcome::draw;
    const bool level = red == blue;
    switch (rule.kind) {
    case MatchRule::Kind::endless:
        break;
    case MatchRule::Kind::goals:
        // With a count of 3, 3-3 goes on and 4-3 ends the match.
        verdict.over = !level && std::max(red, blue) >= rule.count;
        break;
    case MatchRule::Kind::minutes:
        if (frames >= TimeInFrames(rule)) {
            // Judged afresh after each frame, so the goal that breaks a level score sets over and
            // leaves golden_goal false.
            verdict.over = !level;
            verdict.golden_goal = level;
        }
        break;
    }
    return verdict;
}

std::int64_t FramesLeft(const MatchRule& rule, std::int64_t frames)
{
    if (rule.kind != MatchRule::Kind::minutes) {
        return 0;
    }
    return std::max<std::int64_t>(TimeInFrames(rule) - frames, 0);
}

} // namespace tamo::qbbl
