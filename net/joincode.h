// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tamo::qbbl::net {

// The short code a host gives the friend who joins: eight characters of an alphabet without
// the letters people confuse with digits (I, L, O, U), shown as two groups, "7KQ2-M9XD".
// Forty random bits: enough that guessing it over the network is hopeless.
namespace join_code {

inline constexpr std::size_t length = 8;

// A new code from the system's random source, in its normal form.
[[nodiscard]] std::string Random();
// The code as typed, in its normal form: spaces and dashes dropped, lower case raised, O read
// as 0 and I and L as 1. Empty when it is not a code.
[[nodiscard]] std::optional<std::string> Normal(std::string_view typed);
// The normal form as people read it, with a dash in the middle.
[[nodiscard]] std::string Shown(std::string_view normal);

} // namespace join_code

} // namespace tamo::qbbl::net
