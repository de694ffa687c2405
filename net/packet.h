// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "frameinput.h"
#include "matchrule.h"
#include "settings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tamo::qbbl::net {

class PacketKey;

// The packets two games exchange. Every packet starts with a header (the magic, the format,
// the type, the session and a sequence number) and ends with a message authentication code
// over everything before it, keyed by the join code; a packet that fails any check is dropped.

inline constexpr std::uint16_t packet_magic = 0x4251; // "QB" on the wire
inline constexpr std::uint8_t packet_format = 1;
inline constexpr std::size_t header_size = 12;
inline constexpr std::size_t mac_size = 12;
// No packet is longer; a datagram that is cannot be ours.
inline constexpr std::size_t max_packet_size = 256;
// A name longer than this in bytes is cut there (on a whole character).
inline constexpr std::size_t max_name_bytes = 32;
// The most inputs one packet repeats; a sender never has more waiting for an acknowledgement.
inline constexpr std::size_t max_inputs_per_packet = 64;
// How far past its own frame a side may send inputs (its input delay and some room).
inline constexpr std::uint32_t max_input_lead = 16;
// The arena sizes a host may ask for: from the smallest that holds the discs to an 8K screen.
inline constexpr std::int32_t min_arena_side = 64;
inline constexpr std::int32_t max_arena_width = 7680;
inline constexpr std::int32_t max_arena_height = 4320;
inline constexpr std::int32_t max_rule_count = 999;

enum class PacketType : std::uint8_t
{
    hello = 1,   // the joiner asks to play
    welcome = 2, // the host answers: the session, its arena and its name
    refuse = 3,  // either side says no, and why
    frames = 4,  // inputs, acknowledgements, a checksum, pause and the clock
    bye = 5,     // the player left the match
};

enum class RefuseReason : std::uint8_t
{
    protocol = 1, // the two games speak different versions of these packets
    model = 2,    // the two games play matches differently
    arena = 3,    // the joiner built a different starting match from the host's arena
    busy = 4,     // the host already plays someone
};

struct Hello
{
    std::uint16_t protocol = 0;
    std::uint32_t model = 0;
    std::uint64_t nonce = 0; // the joiner's, echoed by the welcome
    std::string name;
    friend bool operator==(const Hello&, const Hello&) = default;
};

struct Welcome
{
    std::uint64_t nonce = 0;
    std::uint16_t protocol = 0;
    std::uint32_t model = 0;
    ArenaSettings arena;
    MatchRule rule;
    std::uint64_t seed = 0;
    std::uint64_t start_hash = 0; // Match::Hash of the match before its first frame
    std::string name;
    friend bool operator==(const Welcome&, const Welcome&) = default;
};

struct Refuse
{
    RefuseReason reason = RefuseReason::protocol;
    std::uint16_t protocol = 0;
    std::uint32_t model = 0;
    friend bool operator==(const Refuse&, const Refuse&) = default;
};

struct Checksum
{
    std::uint32_t frame = 0; // frames played, a multiple of the checksum interval
    std::uint64_t hash = 0;
    friend bool operator==(const Checksum&, const Checksum&) = default;
};

struct Frames
{
    std::uint32_t frame = 0; // the frames the sender has played
    std::uint32_t ack = 0;   // the receiver's inputs the sender holds, all from frame 0
    std::uint32_t first = 0; // the frame of inputs[0]
    std::vector<FrameInput> inputs;
    std::optional<Checksum> checksum;
    std::uint32_t pause_epoch = 0;
    bool paused = false;
    // Round trips: the sender's clock when sending, the last such value it received and how
    // long ago it received it.
    std::uint32_t ping_ms = 0;
    std::uint32_t echo_ms = 0;
    std::uint16_t echo_delay_ms = 0;
    // How far the sender was into its next frame, in 256ths: with FRAME, where it was in time.
    std::uint8_t frame_part = 0;
    friend bool operator==(const Frames&, const Frames&) = default;
};

struct Bye
{
    friend bool operator==(const Bye&, const Bye&) = default;
};

using PacketBody = std::variant<Hello, Welcome, Refuse, Frames, Bye>;

struct Packet
{
    std::uint32_t session = 0; // 0 in a hello, before there is a session
    std::uint32_t sequence = 0;
    PacketBody body;
    friend bool operator==(const Packet&, const Packet&) = default;
};

// Why a datagram was dropped.
enum class Drop
{
    malformed,    // too short or long, not our magic or format, an unknown type, bad lengths
    forged,       // the code does not match: a stranger, or someone with another join code
    out_of_range, // a field no game of ours sends
    wrong_session,
    replayed, // a sequence number seen before, or far too old
    stranger, // from an address other than the other player's
};
inline constexpr std::size_t drop_kinds = 6;

struct Decoded
{
    std::optional<Packet> packet;
    Drop drop = Drop::malformed; // when there is no packet
};

[[nodiscard]] std::vector<std::uint8_t> Encode(const Packet& packet, const PacketKey& key);
// Checks the size, magic, format and code first, then reads the body and checks every field.
[[nodiscard]] Decoded Decode(std::span<const std::uint8_t> bytes, const PacketKey& key);

// NAME cut to max_name_bytes on a whole UTF-8 character.
[[nodiscard]] std::string ShortName(const std::string& name);

} // namespace tamo::qbbl::net
