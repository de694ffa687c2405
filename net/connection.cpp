// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection.h"

#include "arena.h"
#include "keyrepeat.h"
#include "level.h"
#include "versions.h"

#include <random>

namespace tamo::qbbl::net {

namespace {

// The host is red, the joiner blue.
constexpr std::size_t host_player = 0;
constexpr std::size_t joiner_player = 1;

// Draws evenly from 1 to the type's maximum. Zero is left out because a session number of 0 means
// that there is no session yet.
template <typename T> T RandomNonZero()
{
    std::random_device source;
    std::uniform_int_distribution<T> pick(1, std::numeric_limits<T>::max());
    return pick(source);
}

} // namespace

// Both sides call this on their own machine and must get the same match, so it uses nothing but
// the set-up and fixed values. A local preference, such as the player's own key repeat, would make
// the hashes differ in HandleAsJoiner.
Match OnlineMatch(const MatchSetup& setup)
{
    return Match(MakeGame(setup.arena), Pilots{std::nullopt, std::nullopt}, setup.seed, KeyRepeat(),
                 setup.rule);
}

std::string Describe(const Refusal& refusal, const std::string& address)
{
    const std::string versions = " (theirs: protocol " + std::to_string(refusal.their_protocol) +
                                 ", model " + std::to_string(refusal.their_model) +
                                 "; ours: protocol " + std::to_string(protocol_version) +
                                 ", model " + std::to_string(model_version) + ")";
    switch (refusal.kind) {
    case Refusal::Kind::our_protocol:
    case Refusal::Kind::their_protocol:
        return "The other game speaks another version of the network protocol" + versions +
               ": both players need the same version of Quabble.";
    case Refusal::Kind::our_model:
    case Refusal::Kind::their_model:
        return "The other game plays matches differently" + versions +
               ": both players need the same version of Quabble.";
    case Refusal::Kind::our_arena:
    case Refusal::Kind::their_arena:
        return "The two games built different matches from the host's arena: both players need "
               "the same version of Quabble.";
    case Refusal::Kind::busy:
        return "The host at " + address + " is already playing someone else.";
    case Refusal::Kind::no_answer:
        return "No answer from " + address +
               " after 5 s: is the host waiting, the port forwarded and the join code right?";
    }
    return {};
}

// The joiner's time limit for an answer runs from here, not from its first hello.
Connection::Connection(PacketLink& link, const Clock& clock, const std::string& join_code,
                       std::string name, bool host, SessionSettings settings)
    : m_link(link), m_clock(clock), m_key(join_code), m_name(ShortName(name)), m_host(host),
      m_settings(settings), m_started_us(clock.NowUs())
{
}

std::unique_ptr<Connection> Connection::Host(PacketLink& link, const Clock& clock,
                                             const std::string& join_code, std::string name,
                                             const MatchSetup& setup, SessionSettings settings)
{
    std::unique_ptr<Connection> connection(
        new Connection(link, clock, join_code, std::move(name), true, settings));
    // HandleAsHost reads the set-up without testing for it, so it has to be there before the first
    // Update.
    connection->m_setup = setup;
    return connection;
}

std::unique_ptr<Connection> Connection::Join(PacketLink& link, const Clock& clock,
                                             const std::string& join_code, std::string name,
                                             SessionSettings settings)
{
    std::unique_ptr<Connection> connection(
        new Connection(link, clock, join_code, std::move(name), false, settings));
    // The welcome repeats this number, which shows the joiner that it answers its own hello. The
    // host uses it to tell a repeated hello from another joiner's.
    connection->m_nonce = RandomNonZero<std::uint64_t>();
    return connection;
}

Connection::Phase Connection::GetPhase() const
{
    // A refusal wins over a session. The host starts its session together with the welcome, so a
    // joiner that then refuses the arena leaves the host with both.
    if (m_refusal) {
        return Phase::refused;
    }
    return m_session ? Phase::playing : Phase::connecting;
}

SessionStats Connection::GetStats() const
{
    SessionStats stats = m_session ? m_session->GetStats() : SessionStats();
    for (std::size_t i = 0; i != drop_kinds; ++i) {
        stats.dropped[i] += m_handshake_stats.dropped[i];
    }
    // The link keeps its own running total, so it is added to the copy returned here. Adding it to
    // m_handshake_stats would count it again on each call.
    stats.dropped[static_cast<std::size_t>(Drop::stranger)] += m_link.Strangers();
    stats.packets_sent += m_handshake_stats.packets_sent;
    stats.bytes_sent += m_handshake_stats.bytes_sent;
    return stats;
}

void Connection::CountDrop(Drop drop)
{
    ++m_handshake_stats.dropped[static_cast<std::size_t>(drop)];
}

void Connection::SendPacket(PacketBody body)
{
    Packet packet;
    // The host's refusal of a hello also goes out with 0, as no session number has been drawn by
    // then.
    packet.session = std::holds_alternative<Hello>(body) || !m_session_id ? 0 : m_session_id;
    // The handshake and the session share one count, since the session sends through here too. A
    // welcome sent again thus gets a new number and is not taken for a replayed packet.
    packet.sequence = m_next_sequence++;
    packet.body = std::move(body);
    const std::vector<std::uint8_t> bytes = Encode(packet, m_key);
    m_link.Send(bytes);
    if (m_session) {
        m_session->CountSent(bytes.size());
    } else {
        ++m_handshake_stats.packets_sent;
        m_handshake_stats.bytes_sent += static_cast<std::int64_t>(bytes.size());
    }
}

void Connection::Update()
{
    // Waiting packets come before the timers, so a welcome already in the queue still counts when
    // the time limit has just passed. After a refusal the queue is still emptied, but Handle
    // ignores what it holds.
    while (auto datagram = m_link.Receive()) {
        const Decoded decoded = Decode(*datagram, m_key);
        if (!decoded.packet) {
            CountDrop(decoded.drop);
            continue;
        }
        Handle(*decoded.packet, datagram->size());
    }
    if (m_refusal) {
        return;
    }
    const std::int64_t now = m_clock.NowUs();
    if (!m_host && !m_session) {
        if (now - m_started_us >= no_answer_after_us) {
            m_refusal = Refusal{Refusal::Kind::no_answer};
            return;
        }
        // The flag lets the first hello go out at once; later ones wait for the interval, until a
        // session starts, a refusal comes or the time runs out.
        if (!m_hello_sent || now - m_last_hello_us >= hello_every_us) {
            SendPacket(Hello{protocol_version, model_version, m_nonce, m_name});
            m_hello_sent = true;
            m_last_hello_us = now;
        }
    }
    if (m_session) {
        m_session->Update();
    }
}

void Connection::Handle(const Packet& packet, std::size_t bytes)
{
    if (m_refusal) {
        return;
    }
    // Hellos carry no session number, nor the host's refusal of one; the welcome brings it.
    bool session_matches = false;
    if (std::holds_alternative<Hello>(packet.body)) {
        // The host takes a hello with number 0 even while it has a session, because a joiner that
        // missed the welcome knows no other number.
        session_matches = m_host && packet.session == 0;
    } else if (m_session_id == 0) {
        // Before it has a number, the joiner takes only a welcome that brings one or a refusal
        // without one. A host in that state takes nothing but a hello.
        session_matches = !m_host && (std::holds_alternative<Welcome>(packet.body)
                                          ? packet.session != 0
                                          : std::holds_alternative<net::Refuse>(packet.body) &&
                                                packet.session == 0);
    } else {
        session_matches = packet.session == m_session_id;
    }
    if (!session_matches) {
        CountDrop(Drop::wrong_session);
        return;
    }
    // Comes after the session check, so a packet that fails that check never reaches m_replay.
    if (!m_replay.Accept(packet.sequence)) {
        CountDrop(Drop::replayed);
        return;
    }
    if (const auto* refuse = std::get_if<net::Refuse>(&packet.body)) {
        // In the order of the refusal reasons, which count from 1: reason 1 gives their_protocol,
        // reason 4 busy. A new reason needs its entry here at the same place.
        const Refusal::Kind kinds[] = {Refusal::Kind::their_protocol, Refusal::Kind::their_model,
                                       Refusal::Kind::their_arena, Refusal::Kind::busy};
        m_refusal = Refusal{kinds[static_cast<std::size_t>(refuse->reason) - 1], refuse->protocol,
                            refuse->model};
        return;
    }
    if (m_host) {
        HandleAsHost(packet);
    } else {
        HandleAsJoiner(packet);
    }
    // The handlers above deal with the handshake alone. Only these two kinds go on to the session;
    // a repeated hello or welcome ends here.
    if (m_session &&
        (std::holds_alternative<Frames>(packet.body) || std::holds_alternative<Bye>(packet.body))) {
        m_session->Receive(packet, bytes);
    }
}

void Connection::HandleAsHost(const Packet& packet)
{
    const auto* hello = std::get_if<Hello>(&packet.body);
    if (!hello) {
        if (!m_session) {
            CountDrop(Drop::wrong_session);
        }
        return;
    }
    if (m_welcome) {
        // The joiner missed the welcome and says hello again; anyone else is turned away.
        if (hello->nonce == m_welcome->nonce) {
            SendPacket(*m_welcome);
        } else {
            CountDrop(Drop::wrong_session);
        }
        return;
    }
    // Comes before the version check, so that it also holds for a joiner about to be refused.
    m_link.KeepLastSender();
    if (hello->protocol != protocol_version || hello->model != model_version) {
        // When both versions differ, the protocol is the one reported.
        const bool protocol = hello->protocol != protocol_version;
        SendPacket(net::Refuse{protocol ? RefuseReason::protocol : RefuseReason::model,
                               protocol_version, model_version});
        m_refusal = Refusal{protocol ? Refusal::Kind::our_protocol : Refusal::Kind::our_model,
                            hello->protocol, hello->model};
        return;
    }
    m_remote_name = hello->name;
    // Drawn only once the versions agree: the refusal above must carry 0, or a joiner still
    // without a session number would drop it.
    m_session_id = RandomNonZero<std::uint32_t>();
    Welcome welcome;
    welcome.nonce = hello->nonce;
    welcome.protocol = protocol_version;
    welcome.model = model_version;
    welcome.arena = m_setup->arena;
    welcome.rule = m_setup->rule;
    welcome.seed = m_setup->seed;
    // The hash of the match before its first frame, for the joiner to compare with the match it
    // builds itself.
    welcome.start_hash = OnlineMatch(*m_setup).Hash();
    welcome.name = m_name;
    // Kept so that a repeated hello gets the same session number, seed and hash again rather than
    // a second session.
    m_welcome = welcome;
    // The session exists before the welcome leaves, so SendPacket counts the welcome in the
    // session's statistics.
    Start(*m_setup);
    SendPacket(welcome);
}

void Connection::HandleAsJoiner(const Packet& packet)
{
    const auto* welcome = std::get_if<Welcome>(&packet.body);
    if (!welcome) {
        if (!m_session) {
            CountDrop(Drop::wrong_session);
        }
        return;
    }
    // Once the session runs, another welcome is just the answer to a repeated hello and is ignored
    // without being counted. Before that, a foreign nonce counts as a drop.
    if (m_session || welcome->nonce != m_nonce) {
        if (!m_session) {
            CountDrop(Drop::wrong_session);
        }
        return;
    }
    // Taken over before the checks, because a refusal sent below must carry the number the host
    // now expects.
    m_session_id = packet.session;
    if (welcome->protocol != protocol_version || welcome->model != model_version) {
        const bool protocol = welcome->protocol != protocol_version;
        SendPacket(net::Refuse{protocol ? RefuseReason::protocol : RefuseReason::model,
                               protocol_version, model_version});
        m_refusal = Refusal{protocol ? Refusal::Kind::our_protocol : Refusal::Kind::our_model,
                            welcome->protocol, welcome->model};
        return;
    }
    const MatchSetup setup{welcome->arena, welcome->rule, welcome->seed};
    // Equal version numbers do not prove equal matches, so the joiner builds the match and
    // compares its hash before it starts to play.
    if (OnlineMatch(setup).Hash() != welcome->start_hash) {
        SendPacket(net::Refuse{RefuseReason::arena, protocol_version, model_version});
        m_refusal = Refusal{Refusal::Kind::our_arena, welcome->protocol, welcome->model};
        return;
    }
    m_remote_name = welcome->name;
    m_setup = setup;
    Start(setup);
}

void Connection::Start(const MatchSetup& setup)
{
    // The session sends through this object, so a Connection must keep its address while the
    // session lives; Host and Join therefore hand it out by pointer. The match is built afresh
    // from the set-up on each side.
    m_session = std::make_unique<Session>(
        OnlineMatch(setup), m_host ? host_player : joiner_player, m_host, m_clock,
        [this](PacketBody body) { SendPacket(std::move(body)); }, m_settings);
}

} // namespace tamo::qbbl::net
