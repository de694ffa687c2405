// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace tamo::qbbl::net {

// Which sequence numbers have arrived, so that a packet recorded and sent again is dropped.
// Packets may come out of order: any of the last 64 numbers is taken once; older ones never.
class ReplayWindow
{
public:
    static constexpr std::uint32_t width = 64;

    // Whether SEQUENCE is new; marks it seen.
    bool Accept(std::uint32_t sequence)
    {
        if (!m_any || sequence > m_highest) {
            const std::uint64_t shift = m_any ? sequence - m_highest : width;
            m_seen = shift >= width ? 0 : m_seen << shift;
            m_seen |= 1;
            m_highest = sequence;
            m_any = true;
            return true;
        }
        const std::uint32_t age = m_highest - sequence;
        if (age >= width || (m_seen >> age & 1U) != 0) {
            return false;
        }
        m_seen |= std::uint64_t{1} << age;
        return true;
    }

private:
    std::uint32_t m_highest = 0;
    std::uint64_t m_seen = 0; // bit i: m_highest - i arrived
    bool m_any = false;
};

} // namespace tamo::qbbl::net
