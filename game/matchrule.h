// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "frame.h"

#include <cstdint>
#include <utility>

namespace tamo::qbbl {

// How a match ends: never (the players stop it), when a side reaches a number of goals, or
// after a number of minutes of play.
struct MatchRule
{
    enum class Kind : std::int32_t
    {
        endless,
        goals,
        minutes
    };

    Kind kind = Kind::endless;
    std::int32_t count = 0; // the goals to reach, or the minutes

    friend bool operator==(const MatchRule&, const MatchRule&) = default;
};

// The lengths the players choose from.
enum class MatchLength : std::int32_t
{
    endless,
    first_to_3,
    first_to_5,
    first_to_10,
    minutes_3,
    minutes_5
};

[[nodiscard]] constexpr MatchRule RuleOf(MatchLength length)
{
    switch (length) {
    case MatchLength::endless:
        return {};
    case MatchLength::first_to_3:
        return {MatchRule::Kind::goals, 3};
    case MatchLength::first_to_5:
        return {MatchRule::Kind::goals, 5};
    case MatchLength::first_to_10:
        return {MatchRule::Kind::goals, 10};
    case MatchLength::minutes_3:
        return {MatchRule::Kind::minutes, 3};
    case MatchLength::minutes_5:
        return {MatchRule::Kind::minutes, 5};
    }
    return {};
}

// Who won, or leads while the match goes on.
enum class Outcome : std::int32_t
{
    draw,
    red,
    blue
};

// Where a match stands after a frame.
struct Verdict
{
    bool over = false;
    // A timed match level at its time goes on until the next goal that parts the sides.
    bool golden_goal = false;
    // The winner once over; before, who leads (a draw when level).
    Outcome outcome = Outcome::draw;

    friend bool operator==(const Verdict&, const Verdict&) = default;
};

// The verdict on a match under RULE with the score (red's goals, blue's) after FRAMES frames.
// A match never ends level: a first-to match whose two balls bring both sides to the number in
// one frame, like a timed match level at its time, goes on to the next goal.
[[nodiscard]] Verdict Judge(const MatchRule& rule, std::pair<int, int> score, std::int64_t frames);

// The frames a timed match has left to its time (0 in golden goal); 0 for the other rules.
[[nodiscard]] std::int64_t FramesLeft(const MatchRule& rule, std::int64_t frames);

} // namespace tamo::qbbl
