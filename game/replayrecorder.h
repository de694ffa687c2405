// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match.h"
#include "replay.h"

namespace tamo::qbbl {

// Records a match as it is played: what people did before each frame (Match::GetInputs),
// and where the match stands after it. The match must be the one the set-up makes
// (StartMatch), or the replay plays another.
class ReplayRecorder
{
public:
    explicit ReplayRecorder(ReplaySetup setup);

    // After each Frame of the match. Past max_replay_frames nothing more is kept: the replay
    // ends there.
    void Record(const Match& match);

    [[nodiscard]] const Replay& GetReplay() const { return m_replay; }

private:
    Replay m_replay;
};

} // namespace tamo::qbbl
