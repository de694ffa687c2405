// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "packet.h"

#include <array>
#include <cstdint>

namespace tamo::qbbl::net {

// What a connection counted, for the window's line, the soak's figures and the tests.
struct SessionStats
{
    std::int64_t frames = 0;             // played, with predictions
    std::int64_t rollbacks = 0;          // a prediction found wrong
    std::int64_t rolled_back_frames = 0; // played again by the rollbacks
    std::int64_t longest_rollback = 0;   // in frames
    std::int64_t stalled_frames = 0;     // frame times spent waiting for the other side
    std::int64_t slowed_frames = 0;      // frames stretched to let the other side catch up
    std::int64_t packets_sent = 0;
    std::int64_t bytes_sent = 0;
    std::int64_t packets_received = 0; // good ones
    std::int64_t bytes_received = 0;
    std::array<std::int64_t, drop_kinds> dropped{}; // by Drop
    std::int64_t round_trip_us = 0;                 // smoothed; 0 before the first
    std::int64_t round_trip_deviation_us = 0;       // its smoothed mean deviation
    std::int64_t input_delay_changes = 0;           // as the round trip changed

    [[nodiscard]] std::int64_t Dropped(Drop kind) const
    {
        return dropped[static_cast<std::size_t>(kind)];
    }
    [[nodiscard]] std::int64_t DroppedInAll() const
    {
        std::int64_t all = 0;
        for (const std::int64_t count : dropped) {
            all += count;
        }
        return all;
    }
};

} // namespace tamo::qbbl::net
