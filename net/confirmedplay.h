// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "connection.h"
#include "frameinput.h"
#include "match.h"
#include "replay.h"
#include "replayrecorder.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tamo::qbbl::net {

// The set-up of an online match's replay: the host's arena, length and seed, two people and the
// standard key repeat, as OnlineMatch builds it. NAMES are red's then blue's; STARTED is when
// this side began, only shown.
[[nodiscard]] ReplaySetup OnlineReplaySetup(const MatchSetup& setup, std::vector<std::string> names,
                                            std::int64_t started);

// An online match as both sides confirmed it, played again frame by frame from the session's
// confirmed inputs (Session::GetInputs) and recorded as a replay. Nothing here is ever guessed,
// so it never has to be taken back: both sides record the same replay of the same frames, and
// what a frame here holds (a bounce, a goal) happened for good. It stops after the frame that
// ends the match, or at the longest replay.
class ConfirmedPlay
{
public:
    using Inputs = std::vector<std::pair<FrameInput, FrameInput>>;
    using AfterFrame = std::function<void(const Match&)>;

    explicit ConfirmedPlay(ReplaySetup setup);
    // Plays on from START rather than from the match SETUP makes: a scene set up by hand, whose
    // replay then plays another match.
    ConfirmedPlay(const Match& start, ReplaySetup setup);

    // Plays the frames of INPUTS not played yet, calling AFTER_FRAME (if any) after each.
    void CatchUp(const Inputs& inputs, const AfterFrame& after_frame = {});

    [[nodiscard]] const Match& GetMatch() const { return m_match; }
    [[nodiscard]] std::size_t GetFrames() const { return m_played; }
    [[nodiscard]] const Replay& GetReplay() const { return m_recorder.GetReplay(); }
    // Whether nothing more will be played: the match is over or the replay full.
    [[nodiscard]] bool IsDone() const;

private:
    Match m_match;
    ReplayRecorder m_recorder;
    std::size_t m_played = 0;
    FrameInput m_red = no_input;
    FrameInput m_blue = no_input;
};

} // namespace tamo::qbbl::net
