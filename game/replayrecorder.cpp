// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "replayrecorder.h"

#include <utility>

namespace tamo::qbbl {

// Starts with the hash of a match not yet played, then lets each Record append that frame's inputs
// and overwrite score and hash with the latest.
ReplayRecorder::ReplayRecorder(ReplaySetup setup)
{
    m_replay.setup = std::move(setup);
    m_replay.summary.hash = StartMatch(m_replay.setup).Hash();
}

void ReplayRecorder::Record(const Match& match)
{
    ReplaySummary& summary = m_replay.summary;
    if (summary.frames == max_replay_frames) {
        return;
    }
    // Stamped before the count goes up, so the first frame's inputs carry 0.
    for (const InputEvent& input : match.GetInputs()) {
        m_replay.steps.push_back({summary.frames, input});
    }
    ++summary.frames;
    summary.score = match.GetGame().GetScore();
    summary.hash = match.Hash();
}

} // namespace tamo::qbbl
