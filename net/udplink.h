// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "link.h"

#include <QHostAddress>
#include <QString>
#include <QUdpSocket>
#include <memory>

namespace tamo::qbbl::net {

// A session's packets over UDP. The host listens on a port (only while it hosts); the joiner
// sends to the one address it was given and to no other. Datagrams from anyone but the other
// player are dropped.
class UdpLink final : public PacketLink
{
public:
    // Listens on PORT of ADDRESS (QHostAddress::Any in the game, loopback in the tests); empty,
    // with ERROR said, when the port cannot be had.
    [[nodiscard]] static std::unique_ptr<UdpLink> Listen(const QHostAddress& address, quint16 port,
                                                         QString& error);
    // Talks to ADDRESS:PORT from a port the system picks.
    [[nodiscard]] static std::unique_ptr<UdpLink> Connect(const QHostAddress& address, quint16 port,
                                                          QString& error);

    void Send(std::span<const std::uint8_t> bytes) override;
    std::optional<std::vector<std::uint8_t>> Receive() override;
    void KeepLastSender() override;
    [[nodiscard]] std::int64_t Strangers() const override { return m_strangers; }

    // For readyRead, and the port the host listens on.
    [[nodiscard]] QUdpSocket& Socket() { return m_socket; }

private:
    UdpLink() = default;

    QUdpSocket m_socket;
    QHostAddress m_peer;
    quint16 m_peer_port = 0;
    bool m_peer_fixed = false;
    QHostAddress m_last_sender;
    quint16 m_last_sender_port = 0;
    std::int64_t m_strangers = 0;
};

} // namespace tamo::qbbl::net
