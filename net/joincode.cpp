// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joincode.h"

#include <random>

namespace tamo::qbbl::net::join_code {

namespace {

// Crockford's base 32.
constexpr std::string_view alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

} // namespace

std::string Random()
{
    std::random_device source;
    // Both bounds of the distribution are included, hence size() - 1: picks run from 0 to 31 over
    // the 32 symbols, each as likely as the next.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string code;
    for (std::size_t i = 0; i != length; ++i) {
        code += alphabet[pick(source)];
    }
    return code;
}

std::optional<std::string> Normal(std::string_view typed)
{
    std::string code;
    for (char c : typed) {
        if (c == ' ' || c == '-') {
            continue;
        }
        // Raised before the look-alikes are mapped, so that a typed "o" becomes "O" and then "0".
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (c == 'O') {
            c = '0';
        } else if (c == 'I' || c == 'L') {
            c = '1';
        }
        // The length is tested before appending, so a ninth symbol refuses the whole code instead
        // of being cut off. A U is refused too, as it is mapped to nothing.
        if (alphabet.find(c) == std::string_view::npos || code.size() == length) {
            return std::nullopt;
        }
        code += c;
    }
    if (code.size() != length) {
        return std::nullopt;
    }
    return code;
}

std::string Shown(std::string_view normal)
{
    const std::size_t half = normal.size() / 2;
    return std::string(normal.substr(0, half)) + "-" + std::string(normal.substr(half));
}

} // namespace tamo::qbbl::net::join_code
