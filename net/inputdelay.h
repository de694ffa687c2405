// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace tamo::qbbl::net {

// The frames of input delay a side wants for a round trip: enough that the other side's guesses
// (at most MAX_PREDICTION frames) cover the time one of this side's inputs takes to reach it,
// the wait for the next packet, half the round trip and the jitter, so that it never stalls.
// Never below LEAST, never above MOST. The result as a fraction of frames, for hysteresis.
[[nodiscard]] double InputDelayNeeded(std::int64_t round_trip_us, std::int64_t deviation_us,
                                      std::uint32_t max_prediction);

// Follows the need: up to it at once (a frame short is a stalled frame), down a frame at a time
// and only once the need has fallen more than half a frame below, so that a round trip on the
// edge between two delays does not flap.
[[nodiscard]] std::uint32_t NextInputDelay(std::uint32_t current, double needed,
                                           std::uint32_t least, std::uint32_t most);

} // namespace tamo::qbbl::net
