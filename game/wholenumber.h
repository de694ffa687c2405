// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace tamo::qbbl {

// TEXT as a whole number from LOWEST to HIGHEST and nothing else (no sign where T has none, no
// spaces, no trailing characters), into VALUE; VALUE is left alone otherwise.
template <typename T>
[[nodiscard]] bool ParseWholeNumber(std::string_view text, T& value, T lowest, T highest)
{
    const char* const end = text.data() + text.size();
    T number{};
    const auto [last, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || last != end || number < lowest || number > highest) {
        return false;
    }
    value = number;
    return true;
}

} // namespace tamo::qbbl
