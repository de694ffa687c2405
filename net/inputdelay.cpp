// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputdelay.h"

#include "sendpace.h"

#include <algorithm>
#include <cmath>

namespace tamo::qbbl::net {

namespace {

// The jitter counted: this many times the round trip's mean deviation.
constexpr double deviations = 2.0;
// Frames to spare: the two sides' frames may be up to a frame apart, and a packet held back
// behind the next one arrives that much later.
constexpr double spare_frames = 2.0;
constexpr double hysteresis_frames = 0.5;

} // namespace

double InputDelayNeeded(std::int64_t round_trip_us, std::int64_t deviation_us,
                        std::uint32_t max_prediction)
{
    const double on_way_us = static_cast<double>(send_every_us) +
                             static_cast<double>(round_trip_us) / 2.0 +
                             deviations * static_cast<double>(deviation_us);
    return on_way_us / static_cast<double>(frame_us) + spare_frames - max_prediction;
}

std::uint32_t NextInputDelay(std::uint32_t current, double needed, std::uint32_t least,
                             std::uint32_t most)
{
    std::uint32_t next = current;
    if (std::ceil(needed) > current) {
        // A frame short stalls: straight to what is needed.
        next = static_cast<std::uint32_t>(std::min<double>(std::ceil(needed), most));
    } else if (std::ceil(needed + hysteresis_frames) < current) {
        next = current - 1;
    }
    return next < least ? least : next > most ? most : next;
}

} // namespace tamo::qbbl::net
