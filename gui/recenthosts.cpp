// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recenthosts.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace tamo::qbbl {

namespace {

// Keeps a caller's list of hosts in order of last joining, and turns each entry to and from one
// line of text. Nothing is stored here: the functions work on the vector or text they are given.
// Joined and Holds share one comparison of addresses, so they agree on which hosts are the same,
// and OfText reads back what TextOf writes, checking it first.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(RecentHosts)
};

// Case does not count in DNS names or in IPv6's hex digits. The port is not compared, so a host
// joined again on another port replaces its old entry.
bool SameAddress(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

} // namespace

void RecentHosts::Joined(std::vector<RecentHost>& hosts, const RecentHost& host)
{
    // Erased before the insertion, so that a host joined again moves to the front with its new
    // port and pushes no other out.
    std::erase_if(hosts, [&host](const RecentHost& known) {
        return SameAddress(known.address, host.address);
    });
    hosts.insert(hosts.begin(), host);
    if (hosts.size() > most) {
        hosts.resize(most);
    }
}

bool RecentHosts::Holds(const std::vector<RecentHost>& hosts, const std::string& address)
{
    return std::any_of(hosts.cbegin(), hosts.cend(), [&address](const RecentHost& known) {
        return SameAddress(known.address, address);
    });
}

QString RecentHosts::TextOf(const RecentHost& host)
{
    return QStringLiteral("%1 %2").arg(QString::fromStdString(host.address)).arg(host.port);
}

std::optional<RecentHost> RecentHosts::OfText(const QString& text, QString& why)
{
    // Split at the last space: "my host 5000" gives the address "my host", which the check for
    // spaces below refuses.
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    if (space < 0) {
        why = Texts::tr("not an address and a port");
        return std::nullopt;
    }
    const QString address = text.left(space);
    if (address.isEmpty()) {
        why = Texts::tr("no address");
        return std::nullopt;
    }
    if (address.size() > longest_address) {
        why = Texts::tr("an address longer than %1 characters").arg(longest_address);
        return std::nullopt;
    }
    if (std::any_of(address.cbegin(), address.cend(),
                    [](QChar c) { return !c.isPrint() || c.isSpace(); })) {
        why = Texts::tr("an address with spaces or control characters");
        return std::nullopt;
    }
    bool number = false;
    // Read into a type wider than the port's, so that 65536 is refused here rather than wrapped to
    // 0 by the cast.
    const uint port = text.mid(space + 1).toUInt(&number);
    if (!number || port == 0 || port > std::numeric_limits<std::uint16_t>::max()) {
        why = Texts::tr("a port that is not 1 to 65535");
        return std::nullopt;
    }
    return RecentHost{address.toStdString(), static_cast<std::uint16_t>(port)};
}

} // namespace tamo::qbbl
