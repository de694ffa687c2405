// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tamo::qbbl::net {

// Where a session's packets go and come from: a UDP socket in the game, an in-process lossy
// link in the tests. Datagrams: each arrives whole or not at all, maybe late, twice or out of
// order.
class PacketLink
{
public:
    PacketLink() = default;
    PacketLink(const PacketLink&) = delete;
    PacketLink& operator=(const PacketLink&) = delete;
    virtual ~PacketLink() = default;

    // To the other player; nothing when there is none yet (a host before anyone joined).
    virtual void Send(std::span<const std::uint8_t> bytes) = 0;
    // The next datagram that arrived, if any.
    virtual std::optional<std::vector<std::uint8_t>> Receive() = 0;
    // From now on only the sender of the last datagram received is the other player: a host
    // calls it on the first good hello. Datagrams from anyone else are dropped and counted.
    virtual void KeepLastSender() = 0;
    // Datagrams dropped because they came from someone other than the other player.
    [[nodiscard]] virtual std::int64_t Strangers() const = 0;
};

// Time in microseconds from an arbitrary start, never going back.
class Clock
{
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;
    [[nodiscard]] virtual std::int64_t NowUs() const = 0;
};

inline constexpr std::int64_t us_per_ms = 1000;

} // namespace tamo::qbbl::net
