// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "goalcue.h"

#include "match.h"

#include <QCoreApplication>
#include <utility>

namespace tamo::qbbl {

namespace {

// The flash is lit for this many frames, then dark for as many.
constexpr int flash_frames = 5;

} // namespace

GoalCue::GoalCue(std::vector<QString> names) : m_names(std::move(names)) {}

QString GoalCue::NameOf(std::size_t side) const
{
    if (side < m_names.size() && !m_names[side].trimmed().isEmpty()) {
        return m_names[side];
    }
    return side == 0 ? QCoreApplication::translate("GoalCue", "Red")
                     : QCoreApplication::translate("GoalCue", "Blue");
}

void GoalCue::AfterFrame(const Match& match)
{
    for (int& left : m_left) {
        if (left > 0) {
            --left;
        }
    }
    const MatchStats& stats = match.GetStats();
    for (std::size_t side = 0; side != sides; ++side) {
        const std::size_t other = 1 - side;
        const bool scored = stats.Player(side).goals > m_goals[side];
        // An own goal is charged to the other side in the same frame.
        const bool own_goal = stats.Player(other).own_goals > m_own_goals[other];
        if (scored) {
            m_left[side] = frames;
            m_side = side;
            m_banner =
                own_goal
                    ? QCoreApplication::translate("GoalCue", "Own goal by %1").arg(NameOf(other))
                    : QCoreApplication::translate("GoalCue", "Goal! %1").arg(NameOf(side));
        }
    }
    // Only growing counts start a cue: another match's fewer goals start none.
    for (std::size_t side = 0; side != sides; ++side) {
        m_goals[side] = stats.Player(side).goals;
        m_own_goals[side] = stats.Player(side).own_goals;
    }
}

void GoalCue::Reset()
{
    m_left = {};
    m_goals = {};
    m_own_goals = {};
    m_banner.clear();
}

void GoalCue::Skip(const Match& match)
{
    Reset();
    const MatchStats& stats = match.GetStats();
    for (std::size_t side = 0; side != sides; ++side) {
        m_goals[side] = stats.Player(side).goals;
        m_own_goals[side] = stats.Player(side).own_goals;
    }
}

bool GoalCue::IsFlashLit() const
{
    const int shown = frames - m_left[m_side];
    return m_left[m_side] > 0 && (shown / flash_frames) % 2 == 0;
}

double GoalCue::Growth(std::size_t side) const
{
    if (side >= sides || m_left[side] <= 0) {
        return 1.0;
    }
    // Large at once, then settling back ever slower.
    const double left = static_cast<double>(m_left[side]) / frames;
    return 1.0 + (largest_growth - 1.0) * left * left;
}

std::optional<GoalCue::Banner> GoalCue::GetBanner() const
{
    if (m_left[m_side] <= 0) {
        return std::nullopt;
    }
    return Banner{m_side, m_banner};
}

} // namespace tamo::qbbl
