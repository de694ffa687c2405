// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "timesync.h"

#include "sendpace.h"

#include <algorithm>

namespace tamo::qbbl::net {

namespace {

// Ahead by more than this, the side stretches its frames: far above what the averaged guesses
// wander by (about a tenth of a frame at 20 ms of jitter), far below what a player could see.
constexpr double in_step_frames = 0.5;
// A stretched frame is this much longer, a tenth: too little to see, enough to meet again
// within a second or two.
constexpr std::int64_t stretch_us = frame_us / 10;
// The guesses are averaged over about this many reports (25 a second)...
constexpr double averaged_reports = 16.0;
// ...and nothing is stretched before this many: the first few are a guess on a guess.
constexpr std::int64_t least_reports = 8;

} // namespace

void TimeSync::Heard(double local_position, double remote_position, double one_way_frames)
{
    const double guess = local_position - (remote_position + one_way_frames);
    ++m_heard;
    // A plain mean of the first reports, then a running average.
    const double weight = std::max(1.0 / static_cast<double>(m_heard), 1.0 / averaged_reports);
    m_advantage += weight * (guess - m_advantage);
}

std::int64_t TimeSync::Stretch()
{
    if (m_heard < least_reports || m_advantage <= in_step_frames) {
        return 0;
    }
    // The stretch moves this side back by its part of a frame: the average knows at once,
    // rather than stretching on until fresh reports show it.
    m_advantage -= static_cast<double>(stretch_us) / static_cast<double>(frame_us);
    return stretch_us;
}

void TimeSync::Reset()
{
    m_advantage = 0.0;
    m_heard = 0;
}

} // namespace tamo::qbbl::net
