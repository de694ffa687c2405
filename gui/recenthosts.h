// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tamo::qbbl {

// A host joined before: what was typed as its address or name, and its port.
struct RecentHost
{
    std::string address;
    std::uint16_t port = 0;

    friend bool operator==(const RecentHost&, const RecentHost&) = default;
};

// The hosts joined before, most recent first, each address once.
class RecentHosts
{
public:
    // Join offers no more than these.
    static constexpr std::size_t most = 5;
    // The longest host name DNS allows; an address is shorter still.
    static constexpr int longest_address = 253;

    // HOST first; the same address (in any case) joined before goes, and the oldest past the
    // most kept.
    static void Joined(std::vector<RecentHost>& hosts, const RecentHost& host);
    // Whether ADDRESS (in any case) is among HOSTS.
    [[nodiscard]] static bool Holds(const std::vector<RecentHost>& hosts,
                                    const std::string& address);

    // "address port" as the choices file keeps it: a space never appears in a host's address
    // or name, while a colon does in IPv6.
    [[nodiscard]] static QString TextOf(const RecentHost& host);
    // The host of such a text, or nothing with WHY saying what is wrong with it: an empty,
    // over-long or spaced address, control characters, a port that is not 1 to 65535.
    [[nodiscard]] static std::optional<RecentHost> OfText(const QString& text, QString& why);
};

} // namespace tamo::qbbl
