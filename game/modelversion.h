// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace tamo::qbbl {

// The version of the rules a match is played by: the moves, the collisions, the start
// formation, the held-key repeat and the computers' decisions. A replay holds the players'
// inputs only, so it plays the same match again only under the same version. Raise it with
// every change in game/ that makes a recorded match play differently (Match::Hash of the
// same inputs changes).
inline constexpr std::uint32_t model_version = 3;

} // namespace tamo::qbbl
