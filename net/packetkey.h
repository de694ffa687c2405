// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tamo::qbbl::net {

// The key of every packet's message authentication code (HMAC-SHA-256, cut short), made from
// the join code. The code itself is never sent: a packet shows only that its sender knew it.
class PacketKey
{
public:
    static constexpr std::size_t key_size = 32;
    static constexpr std::size_t code_size = 12;
    using Code = std::array<std::uint8_t, code_size>;

    // JOIN_CODE in its normal form (JoinCode::Normal).
    explicit PacketKey(std::string_view join_code);

    [[nodiscard]] Code Mac(std::span<const std::uint8_t> bytes) const;
    // Whether CODE is the code of BYTES, compared in a time that does not depend on where they
    // first differ.
    [[nodiscard]] bool Verify(std::span<const std::uint8_t> bytes,
                              std::span<const std::uint8_t> code) const;

private:
    std::array<std::uint8_t, key_size> m_key{};
};

} // namespace tamo::qbbl::net
