// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace tamo::qbbl::net {

// Keeps a side's frames in step with the other side's without losing real time. Each report of
// the other side's frame gives a guess of how far this side runs ahead; one guess is off by the
// line's jitter (a frame or more), so the guesses are averaged, and only a side whose average
// is ahead by more than half a frame stretches its frames (by a tenth) until it no longer is.
// Two sides in step stretch nothing: both play 20 ms frames.
class TimeSync
{
public:
    // This side is at LOCAL_POSITION (frames played, with the part of the next one); the
    // other side was at REMOTE_POSITION when it sent its report, ONE_WAY_FRAMES ago.
    void Heard(double local_position, double remote_position, double one_way_frames);
    // After a frame: how much longer in microseconds to make the next one, 0 when in step.
    [[nodiscard]] std::int64_t Stretch();
    // The averaged guess, in frames: positive when this side is ahead.
    [[nodiscard]] double Advantage() const { return m_advantage; }
    // Forgets the guesses: after a pause the two sides restart a little apart.
    void Reset();

private:
    double m_advantage = 0.0;
    std::int64_t m_heard = 0;
};

} // namespace tamo::qbbl::net
