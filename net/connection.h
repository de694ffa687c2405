// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "link.h"
#include "match.h"
#include "packetkey.h"
#include "replaywindow.h"
#include "session.h"
#include "sessionstats.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tamo::qbbl::net {

// What the host sets for the match: the arena, its length and the computers' seed.
struct MatchSetup
{
    ArenaSettings arena;
    MatchRule rule;
    std::uint64_t seed = 1;
};

// The match both sides build from the host's set-up: two people, the standard key repeat (a
// desktop's own repeat would part the two machines).
[[nodiscard]] Match OnlineMatch(const MatchSetup& setup);

// Why a connection could not start a match.
struct Refusal
{
    enum class Kind
    {
        our_protocol,   // the other game speaks another protocol
        our_model,      // the other game plays matches differently
        our_arena,      // the two games built different matches from the host's arena
        their_protocol, // the other side said so of us
        their_model,
        their_arena,
        busy,      // the host plays someone else
        no_answer, // the joiner heard nothing from the host
    };
    Kind kind = Kind::no_answer;
    std::uint16_t their_protocol = 0;
    std::uint32_t their_model = 0;
};

// A plain English sentence for a refusal, for the command line (the windows translate their
// own).
[[nodiscard]] std::string Describe(const Refusal& refusal, const std::string& address);

// One end of an online match: the handshake (the host waits for a hello; the joiner says hello
// until the host welcomes it or 5 s pass), then the session. Every datagram is decoded and
// checked here, and those of strangers, of other sessions and replays are dropped and counted.
class Connection
{
public:
    enum class Phase
    {
        connecting, // the host waits for a joiner; the joiner for the host's answer
        playing,    // a session runs
        refused,    // see GetRefusal(); final
    };

    static constexpr std::int64_t hello_every_us = 250 * us_per_ms;
    static constexpr std::int64_t no_answer_after_us = 5'000 * us_per_ms;

    // The host: waits for someone with JOIN_CODE (normal form) to join, then plays SETUP's match
    // as red.
    static std::unique_ptr<Connection> Host(PacketLink& link, const Clock& clock,
                                            const std::string& join_code, std::string name,
                                            const MatchSetup& setup,
                                            SessionSettings settings = SessionSettings());
    // The joiner: asks the host on LINK to play, as blue.
    static std::unique_ptr<Connection> Join(PacketLink& link, const Clock& clock,
                                            const std::string& join_code, std::string name,
                                            SessionSettings settings = SessionSettings());

    // Reads every datagram that arrived, then plays and sends what is due.
    void Update();

    [[nodiscard]] Phase GetPhase() const;
    [[nodiscard]] const std::optional<Refusal>& GetRefusal() const { return m_refusal; }
    // Only while playing and after.
    [[nodiscard]] Session* GetSession() { return m_session.get(); }
    [[nodiscard]] const Session* GetSession() const { return m_session.get(); }
    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] const std::string& GetRemoteName() const { return m_remote_name; }
    [[nodiscard]] bool IsHost() const { return m_host; }
    // What was counted, the handshake's drops and the strangers included.
    [[nodiscard]] SessionStats GetStats() const;
    // The host's set-up, once known to both.
    [[nodiscard]] const std::optional<MatchSetup>& GetSetup() const { return m_setup; }

private:
    Connection(PacketLink& link, const Clock& clock, const std::string& join_code, std::string name,
               bool host, SessionSettings settings);
    void SendPacket(PacketBody body);
    void Handle(const Packet& packet, std::size_t bytes);
    void HandleAsHost(const Packet& packet);
    void HandleAsJoiner(const Packet& packet);
    void Start(const MatchSetup& setup);
    void CountDrop(Drop drop);

    PacketLink& m_link;
    const Clock& m_clock;
    PacketKey m_key;
    std::string m_name;
    std::string m_remote_name;
    bool m_host;
    SessionSettings m_settings;

    std::uint32_t m_session_id = 0;
    std::uint32_t m_next_sequence = 1;
    ReplayWindow m_replay;
    std::uint64_t m_nonce = 0;
    std::optional<MatchSetup> m_setup;
    std::optional<Welcome> m_welcome; // the host's, sent again if its hello comes again
    std::optional<Refusal> m_refusal;
    std::int64_t m_started_us;
    std::int64_t m_last_hello_us = 0;
    bool m_hello_sent = false;
    std::unique_ptr<Session> m_session;
    SessionStats m_handshake_stats; // the drops here and the handshake's packets
};

} // namespace tamo::qbbl::net
