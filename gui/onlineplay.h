// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "connection.h"
#include "steadyclock.h"
#include "udplink.h"

#include <QString>
#include <memory>

namespace tamo::qbbl {

// An online match's connection with the socket and the clock it runs on: made by the online
// dialog, handed to the match window once the match starts.
struct OnlinePlay
{
    net::SteadyClock clock;
    std::unique_ptr<net::UdpLink> link;
    std::unique_ptr<net::Connection> connection;
    // The other player's address as typed (the joiner's), for messages.
    QString address;
};

} // namespace tamo::qbbl
