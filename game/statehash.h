// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bit>
#include <cstdint>

namespace tamo::qbbl {

// A 64-bit FNV-1a hash of a match's state, fed value by value. Doubles go in as the eight
// bytes of their bits, lowest first, so two states hash alike only if every bit agrees, and
// the hash is the same on every machine whatever its byte order.
class StateHash
{
public:
    void Add(std::uint64_t bits)
    {
        for (int byte = 0; byte != bytes_per_value; ++byte) {
            m_value ^= (bits >> (bits_per_byte * byte)) & byte_mask;
            m_value *= prime;
        }
    }
    void Add(std::int64_t value) { Add(static_cast<std::uint64_t>(value)); }
    void Add(std::int32_t value) { Add(static_cast<std::int64_t>(value)); }
    void Add(double value) { Add(std::bit_cast<std::uint64_t>(value)); }

    [[nodiscard]] std::uint64_t Value() const { return m_value; }

private:
    static constexpr std::uint64_t offset_basis = 14695981039346656037ULL;
    static constexpr std::uint64_t prime = 1099511628211ULL;
    static constexpr int bytes_per_value = 8;
    static constexpr int bits_per_byte = 8;
    static constexpr std::uint64_t byte_mask = 0xff;

    std::uint64_t m_value = offset_basis;
};

} // namespace tamo::qbbl
