// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match.h"
#include "replay.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tamo::qbbl {

// Plays a replay into a match, frame by frame, and moves to any frame of it.
//
// Made, it plays the whole replay once: to know where the goals fall and whether it reaches
// the recorded end (the same Match::Hash), and to keep a copy of the match every few seconds,
// so that moving to any frame plays at most that far from the copy before it.
class ReplayPlayer
{
public:
    // Between two copies of the match: two seconds, or more in a very long replay, so that
    // no more than max_snapshots are kept.
    static constexpr std::int64_t snapshot_frames = 2 * frames_per_second;
    static constexpr std::size_t max_snapshots = 512;
    // A jump to a goal shows this much of the play that led to it.
    static constexpr std::int64_t goal_lead_in = 2 * frames_per_second;

    explicit ReplayPlayer(Replay replay);

    // Whether playing it through gave the recorded end: same frames, same Match::Hash. One that
    // does not was damaged or changed.
    [[nodiscard]] bool ReachesRecordedEnd() const { return m_reaches_end; }

    [[nodiscard]] const Replay& GetReplay() const { return m_replay; }
    [[nodiscard]] const Match& GetMatch() const { return m_match; }
    // Frames played so far, from 0 to GetLength().
    [[nodiscard]] std::int64_t GetFrame() const { return m_frame; }
    [[nodiscard]] std::int64_t GetLength() const { return m_replay.summary.frames; }
    [[nodiscard]] bool AtEnd() const { return m_frame == GetLength(); }

    // One frame on; false (and nothing happens) at the end.
    bool Step();
    // To FRAME (clamped to the replay), through the nearest copy before it.
    void Seek(std::int64_t frame);

    // The frames after which the score had changed, in order.
    [[nodiscard]] const std::vector<std::int64_t>& GetGoals() const { return m_goals; }
    // Where a jump to the next goal, or to the previous one, lands: a little before the goal
    // (goal_lead_in); empty when there is none.
    [[nodiscard]] std::optional<std::int64_t> NextGoal() const;
    [[nodiscard]] std::optional<std::int64_t> PreviousGoal() const;

private:
    struct Snapshot
    {
        Match match;
        std::int64_t frame;
        std::size_t next_step;
    };

    void Restore(const Snapshot& snapshot);
    [[nodiscard]] std::int64_t LeadIn(std::int64_t goal) const;

    Replay m_replay;
    Match m_match;
    std::int64_t m_frame = 0;
    std::size_t m_next_step = 0; // the first of m_replay.steps not given yet
    std::int64_t m_snapshot_frames = snapshot_frames;
    std::vector<Snapshot> m_snapshots;
    std::vector<std::int64_t> m_goals;
    bool m_reaches_end = false;
};

} // namespace tamo::qbbl
