// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "udplink.h"

#include "packet.h"

#include <QNetworkDatagram>

namespace tamo::qbbl::net {

// Carries packets as plain UDP datagrams through a QUdpSocket. Listen binds the given port and
// leaves the other side open, while Connect binds a free port and fixes the other side at once. As
// long as nobody is fixed, Receive notes where the latest datagram came from and Send answers
// there. KeepLastSender makes that sender the fixed one, after which Receive skips and counts
// datagrams from elsewhere. It has to be called before another Receive can replace the sender that
// is meant.
std::unique_ptr<UdpLink> UdpLink::Listen(const QHostAddress& address, quint16 port, QString& error)
{
    std::unique_ptr<UdpLink> link(new UdpLink);
    if (!link->m_socket.bind(address, port)) {
        error = link->m_socket.errorString();
        return nullptr;
    }
    return link;
}

std::unique_ptr<UdpLink> UdpLink::Connect(const QHostAddress& address, quint16 port, QString& error)
{
    std::unique_ptr<UdpLink> link(new UdpLink);
    // The socket must be of the peer's address family: one bound for IPv4 cannot send to an IPv6
    // address.
    const QHostAddress any = address.protocol() == QAbstractSocket::IPv6Protocol
                                 ? QHostAddress(QHostAddress::AnyIPv6)
                                 : QHostAddress(QHostAddress::AnyIPv4);
    if (!link->m_socket.bind(any, 0)) {
        error = link->m_socket.errorString();
        return nullptr;
    }
    link->m_peer = address;
    link->m_peer_port = port;
    link->m_peer_fixed = true;
    return link;
}

void UdpLink::Send(std::span<const std::uint8_t> bytes)
{
    const QHostAddress& to = m_peer_fixed ? m_peer : m_last_sender;
    const quint16 port = m_peer_fixed ? m_peer_port : m_last_sender_port;
    // Port 0 means that nobody has been heard yet, so the packet is dropped without an error.
    if (port == 0) {
        return;
    }
    m_socket.writeDatagram(reinterpret_cast<const char*>(bytes.data()),
                           static_cast<qint64>(bytes.size()), to, port);
}

std::optional<std::vector<std::uint8_t>> UdpLink::Receive()
{
    while (m_socket.hasPendingDatagrams()) {
        // One byte more than a packet may have: a longer datagram arrives cut, and still too
        // long, so the decoder drops it.
        const QNetworkDatagram datagram =
            m_socket.receiveDatagram(static_cast<qint64>(max_packet_size) + 1);
        if (!datagram.isValid()) {
            continue;
        }
        const QHostAddress sender = datagram.senderAddress();
        const auto port = static_cast<quint16>(datagram.senderPort());
        if (m_peer_fixed) {
            if (port != m_peer_port || !sender.isEqual(m_peer, QHostAddress::TolerantConversion)) {
                ++m_strangers;
                continue;
            }
        } else {
            m_last_sender = sender;
            m_last_sender_port = port;
        }
        const QByteArray data = datagram.data();
        return std::vector<std::uint8_t>(data.begin(), data.end());
    }
    return std::nullopt;
}

void UdpLink::KeepLastSender()
{
    if (m_peer_fixed || m_last_sender_port == 0) {
        return;
    }
    m_peer = m_last_sender;
    m_peer_port = m_last_sender_port;
    m_peer_fixed = true;
}

} // namespace tamo::qbbl::net
