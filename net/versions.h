// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace tamo::qbbl::net {

// The packets' meaning; two games that speak different ones refuse each other.
inline constexpr std::uint16_t protocol_version = 1;
// How matches play: raised whenever a change to the model lets the same inputs give another
// match, so that two games that would part ways refuse each other at the start.
inline constexpr std::uint32_t model_version = 1;

} // namespace tamo::qbbl::net
