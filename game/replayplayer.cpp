// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "replayplayer.h"

#include <algorithm>
#include <utility>

namespace tamo::qbbl {

// Builds its index by playing the replay through once with Step, then goes back to the first copy,
// so a new player stands at frame 0. Seek depends on that index: it restores a copy and calls Step
// until it arrives. The match, the frame count and the next step form one state and have to move
// together.
ReplayPlayer::ReplayPlayer(Replay replay)
    : m_replay(std::move(replay)), m_match(StartMatch(m_replay.setup))
{
    const std::int64_t length = GetLength();
    const auto most = static_cast<std::int64_t>(max_snapshots);
    // Rounds up and takes the larger spacing: by the division, 1,000,000 frames need copies 1,954
    // frames apart.
    m_snapshot_frames = std::max(snapshot_frames, (length + most - 1) / most);
    std::pair<int, int> score = m_match.GetGame().GetScore();
    for (;;) {
        // Copied before the step, so entry i holds frame i * m_snapshot_frames, as Seek's index
        // assumes, and frame 0 is there even when the length is 0.
        if (m_frame % m_snapshot_frames == 0) {
            m_snapshots.push_back({m_match, m_frame, m_next_step});
        }
        if (!Step()) {
            break;
        }
        const std::pair<int, int> now = m_match.GetGame().GetScore();
        if (now != score) {
            m_goals.push_back(m_frame);
            score = now;
        }
    }
    m_reaches_end = m_match.Hash() == m_replay.summary.hash &&
                    m_match.GetGame().GetScore() == m_replay.summary.score;
    Restore(m_snapshots.front());
}

bool ReplayPlayer::Step()
{
    if (AtEnd()) {
        return false;
    }
    const std::vector<ReplayStep>& steps = m_replay.steps;
    // Equality is enough because the steps are in frame order; several inputs of one frame go in
    // together, before the match moves.
    for (; m_next_step != steps.size() && steps[m_next_step].frame == m_frame; ++m_next_step) {
        const InputEvent& input = steps[m_next_step].input;
        switch (input.kind) {
        case InputEvent::Kind::press:
            m_match.Press(input.control, input.source);
            break;
        case InputEvent::Kind::release:
            m_match.Release(input.control, input.source);
            break;
        case InputEvent::Kind::release_people:
            m_match.ReleasePeople();
            break;
        }
    }
    m_match.Frame();
    ++m_frame;
    return true;
}

void ReplayPlayer::Restore(const Snapshot& snapshot)
{
    m_match = snapshot.match;
    m_frame = snapshot.frame;
    m_next_step = snapshot.next_step;
}

void ReplayPlayer::Seek(std::int64_t frame)
{
    frame = std::clamp<std::int64_t>(frame, 0, GetLength());
    // Played on from here when it is nearer than the copy before the frame.
    const auto index = static_cast<std::size_t>(frame / m_snapshot_frames);
    // With copies 100 frames apart and the match at 250, going to 290 plays 40 frames on, while
    // 320 restores 300 and plays 20.
    if (frame < m_frame || m_snapshots[index].frame > m_frame) {
        Restore(m_snapshots[index]);
    }
    while (m_frame < frame) {
        Step();
    }
}

std::int64_t ReplayPlayer::LeadIn(std::int64_t goal) const
{
    return std::max<std::int64_t>(0, goal - goal_lead_in);
}

std::optional<std::int64_t> ReplayPlayer::NextGoal() const
{
    for (const std::int64_t goal : m_goals) {
        // Strict, so a repeated jump moves on from the frame where the last one landed.
        if (LeadIn(goal) > m_frame) {
            return LeadIn(goal);
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> ReplayPlayer::PreviousGoal() const
{
    for (auto goal = m_goals.rbegin(); goal != m_goals.rend(); ++goal) {
        if (LeadIn(*goal) < m_frame) {
            return LeadIn(*goal);
        }
    }
    return std::nullopt;
}

} // namespace tamo::qbbl
