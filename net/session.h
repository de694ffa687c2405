// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "framering.h"
#include "link.h"
#include "match.h"
#include "packet.h"
#include "sessionstats.h"
#include "timesync.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>

namespace tamo::qbbl::net {

// How a session plays; the defaults are the game's.
struct SessionSettings
{
    // A press acts this many frames after the frame it was made in, at the start and at least;
    // a longer round trip lengthens it, up to longest_input_delay.
    std::uint32_t input_delay = 2;
    std::uint32_t longest_input_delay = 8;
    // The most frames played on a guess of the other side's input before waiting for it.
    std::uint32_t max_prediction = 8;
    // The sides compare a hash of the whole state after every this many frames.
    std::uint32_t checksum_interval = 10;
    std::int64_t waiting_after_us = 500'000;
    std::int64_t lost_after_us = 5'000'000;
    // No frame is played past this one: a match of a known length, for the soak and the tests.
    std::uint32_t last_frame = std::numeric_limits<std::uint32_t>::max();
};

// The two states compared at a frame differed.
struct Desync
{
    std::uint32_t frame = 0;
    std::uint64_t local_hash = 0;
    std::uint64_t remote_hash = 0;
};

// One side of a networked match with rollback. Both sides play the same Match from the same
// start; each gives its own player's input at once (to the frame input_delay frames on) and
// guesses the other's as the last one it had held. When the other's real input arrives and the
// guess was wrong, the session goes back to the last state both inputs were known for (a copy of
// the match) and plays the frames again. It never plays more than max_prediction frames past the
// other side's last input: then it waits (a stalled frame). The side whose frame runs ahead of
// the other's stretches its frames a little until they meet again.
//
// Everything is driven from outside: Update() with the clock, Receive() with each decoded packet
// of this session, and SEND for each packet to go.
class Session
{
public:
    enum class State
    {
        playing,
        paused,  // by either side
        waiting, // nothing heard for a while: "Waiting for <name>"
        lost,    // nothing heard for too long; final
        left,    // the other player left; final
        desync,  // the checksums differ; final
    };
    using Send = std::function<void(PacketBody)>;

    // LOCAL_PLAYER is this side's player (the host's is red, 0). HOST breaks pause ties.
    Session(const Match& start, std::size_t local_player, bool host, const Clock& clock, Send send,
            SessionSettings settings = SessionSettings());

    // This side's controls, between frames.
    void Press(Action action) { m_gatherer.Press(action); }
    void Release(Action action) { m_gatherer.Release(action); }
    void ReleaseAll() { m_gatherer.ReleaseAll(); }
    // Pauses both sides, or goes on.
    void TogglePause();
    // Tells the other side this one leaves; nothing else happens here after.
    void Leave();

    // Plays the frames that are due by the clock (or waits), and sends.
    void Update();
    // A packet of this session, already checked; BYTES is its size on the wire.
    void Receive(const Packet& packet, std::size_t bytes);
    // A datagram dropped before it reached the session.
    void CountDrop(Drop drop) { ++m_stats.dropped[static_cast<std::size_t>(drop)]; }
    void CountSent(std::size_t bytes);

    // The match as shown: up to the frame played, the other side's latest moves guessed.
    [[nodiscard]] const Match& GetMatch() const { return m_current; }
    // The match up to the last frame both sides' inputs are known for.
    [[nodiscard]] const Match& GetConfirmed() const { return m_confirmed; }
    [[nodiscard]] std::uint32_t GetFrame() const { return m_frame; }
    [[nodiscard]] std::uint32_t GetConfirmedFrame() const { return m_confirmed_frame; }
    // The frames a press here waits before it acts, now.
    [[nodiscard]] std::uint32_t GetInputDelay() const { return m_input_delay; }
    [[nodiscard]] State GetState() const;
    [[nodiscard]] bool IsPaused() const { return m_paused; }
    [[nodiscard]] const std::optional<Desync>& GetDesync() const { return m_desync; }
    [[nodiscard]] const SessionStats& GetStats() const { return m_stats; }
    // Every frame up to the last one is played and confirmed, and the other side has said it
    // holds all of this side's inputs: it can confirm them too.
    [[nodiscard]] bool IsSettled() const
    {
        return m_confirmed_frame == m_settings.last_frame && m_remote_ack >= m_settings.last_frame;
    }
    // Both inputs of every frame up to the confirmed one, red's then blue's: the replay.
    [[nodiscard]] const std::vector<std::pair<FrameInput, FrameInput>>& GetInputs() const
    {
        return m_confirmed_inputs;
    }

private:
    [[nodiscard]] bool CanAdvance() const;
    void AdvanceFrame();
    [[nodiscard]] FrameInput Predicted() const;
    void PlayFrame(Match& match, std::uint32_t frame, FrameInput local_previous, FrameInput local,
                   FrameInput remote_previous, FrameInput remote) const;
    void Confirm();
    void RecordChecksum(std::uint32_t frame, std::uint64_t hash);
    void CompareChecksums(std::uint32_t frame);
    void AdjustInputDelay();
    [[nodiscard]] double Position(std::int64_t now) const;
    void MeasureRoundTrip(const Frames& frames, std::int64_t now);
    void SendFrames(std::int64_t now);
    [[nodiscard]] bool IsFinal() const { return m_lost || m_left || m_desync; }

    SessionSettings m_settings;
    std::size_t m_local_player;
    bool m_host;
    const Clock& m_clock;
    Send m_send;

    Match m_current;
    Match m_confirmed;
    std::uint32_t m_frame = 0;           // frames played on m_current
    std::uint32_t m_confirmed_frame = 0; // frames played on m_confirmed
    InputGatherer m_gatherer;
    FrameRing m_local;
    FrameRing m_remote;
    FrameRing m_used_remote;      // what m_current was given for the other side
    std::uint32_t m_local_end;    // this side's inputs known below this frame
    std::uint32_t m_remote_end;   // the other side's inputs known below this frame
    std::uint32_t m_remote_ack;   // the other side holds this side's inputs below this frame
    std::uint32_t m_remote_frame; // its frame when it last said
    std::uint8_t m_remote_frame_part = 0;
    bool m_heard_frames = false;
    std::uint32_t m_input_delay;
    std::uint32_t m_input_delay_since = 0; // the frame it last changed at
    TimeSync m_time_sync;
    std::vector<std::pair<FrameInput, FrameInput>> m_confirmed_inputs;

    std::map<std::uint32_t, std::uint64_t> m_local_sums;
    std::map<std::uint32_t, std::uint64_t> m_remote_sums;
    std::optional<Checksum> m_latest_sum;
    std::optional<Desync> m_desync;

    std::uint32_t m_pause_epoch = 0;
    bool m_paused = false;
    bool m_lost = false;
    bool m_left = false;

    std::int64_t m_next_frame_us;
    std::int64_t m_last_heard_us;
    std::int64_t m_last_sent_us = 0;
    bool m_send_now = true;
    std::int64_t m_round_trip_samples = 0;
    std::uint32_t m_ping_received = 0;
    std::int64_t m_ping_received_at_us = 0;

    SessionStats m_stats;
};

} // namespace tamo::qbbl::net
