// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "frame.h"
#include "link.h"

#include <cstdint>

namespace tamo::qbbl::net {

inline constexpr std::int64_t frame_us = std::int64_t{frame_ms} * us_per_ms;
// A packet goes this often while playing, with the inputs of the frames since: a packet a
// frame would double the bytes for inputs that arrive a frame sooner, well within the input
// delay on a good line.
inline constexpr std::int64_t send_every_us = 2 * frame_us;

} // namespace tamo::qbbl::net
