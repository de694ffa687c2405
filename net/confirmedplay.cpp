// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "confirmedplay.h"

#include "keyrepeat.h"
#include "modelversion.h"

namespace tamo::qbbl::net {

ReplaySetup OnlineReplaySetup(const MatchSetup& setup, std::vector<std::string> names,
                              std::int64_t started)
{
    ReplaySetup replay;
    replay.model = model_version;
    replay.started = started;
    replay.arena = setup.arena;
    replay.rule = setup.rule;
    replay.names = std::move(names);
    // Exactly two names, whatever the caller passed: a missing one becomes empty and extra ones
    // are dropped.
    replay.names.resize(2);
    replay.pilots = Pilots{std::nullopt, std::nullopt};
    replay.seed = setup.seed;
    replay.repeat_delay_ms = KeyRepeat::default_delay_ms;
    replay.repeat_rate = KeyRepeat::default_rate;
    return replay;
}

// The set-up is copied, not moved, because the two arguments are evaluated in no fixed order: a
// move could empty it before StartMatch reads it.
ConfirmedPlay::ConfirmedPlay(ReplaySetup setup) : ConfirmedPlay(StartMatch(setup), setup) {}

ConfirmedPlay::ConfirmedPlay(const Match& start, ReplaySetup setup)
    : m_match(start), m_recorder(std::move(setup))
{
}

bool ConfirmedPlay::IsDone() const
{
    return m_match.IsOver() || GetReplay().summary.frames == max_replay_frames;
}

void ConfirmedPlay::CatchUp(const Inputs& inputs, const AfterFrame& after_frame)
{
    // INPUTS is the whole list from the first frame on, not just the new part: with 10 frames
    // played and 12 given, this plays indices 10 and 11.
    while (m_played < inputs.size() && !IsDone()) {
        // As the session plays a confirmed frame: red's input first.
        const auto [red, blue] = inputs[m_played];
        // Takes the previous frame's input beside the new one, so m_red and m_blue change only
        // after both calls.
        ApplyInput(m_match, 0, m_red, red);
        ApplyInput(m_match, 1, m_blue, blue);
        m_match.Frame();
        m_recorder.Record(m_match);
        m_red = red;
        m_blue = blue;
        ++m_played;
        if (after_frame) {
            after_frame(m_match);
        }
    }
}

} // namespace tamo::qbbl::net
