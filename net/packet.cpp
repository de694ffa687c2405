// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "packet.h"

#include "bytes.h"
#include "packetkey.h"

#include <bit>
#include <type_traits>

namespace tamo::qbbl::net {

namespace {

// Turns packets into datagrams and back. Encode writes a header, the body through the Write
// overload for its type, and last a code computed with the key over all of that. Decode goes the
// other way: size, magic and format, then the code, then the reader for the type, and Finish joins
// header and body or passes on the reason for the drop. Fields carry no tags, so each Write and
// its reader must keep the same order and widths.
constexpr std::uint8_t flag_checksum = 0x01;
constexpr std::uint8_t flag_paused = 0x02;
constexpr std::uint8_t known_flags = flag_checksum | flag_paused;
constexpr unsigned nibble_bits = 4;
constexpr std::uint8_t low_nibble = 0x0f;

// The length byte is that of the shortened name, so a long name is cut here and does not make
// ReadName refuse the packet.
void WriteName(ByteWriter& out, const std::string& name)
{
    const std::string shortened = ShortName(name);
    out.U8(static_cast<std::uint8_t>(shortened.size()));
    out.Bytes({reinterpret_cast<const std::uint8_t*>(shortened.data()), shortened.size()});
}

std::optional<std::string> ReadName(ByteReader& in)
{
    const std::size_t size = in.U8();
    if (size > max_name_bytes) {
        return std::nullopt;
    }
    const auto bytes = in.Bytes(size);
    return std::string(bytes.begin(), bytes.end());
}

void Write(ByteWriter& out, const Hello& hello)
{
    out.U16(hello.protocol);
    out.U32(hello.model);
    out.U64(hello.nonce);
    WriteName(out, hello.name);
}

void Write(ByteWriter& out, const Welcome& welcome)
{
    out.U64(welcome.nonce);
    out.U16(welcome.protocol);
    out.U32(welcome.model);
    out.U32(static_cast<std::uint32_t>(welcome.arena.screen_width));
    out.U32(static_cast<std::uint32_t>(welcome.arena.screen_height));
    out.U8(static_cast<std::uint8_t>(welcome.arena.n_balls));
    out.U8(static_cast<std::uint8_t>(welcome.arena.n_obstacles));
    out.U8(static_cast<std::uint8_t>(welcome.arena.formation));
    // The double travels as its bit pattern, so it arrives exactly as it was, which the equality
    // tests in IsFriction need.
    out.U64(std::bit_cast<std::uint64_t>(welcome.arena.friction));
    out.U8(static_cast<std::uint8_t>(welcome.rule.kind));
    out.U32(static_cast<std::uint32_t>(welcome.rule.count));
    out.U64(welcome.seed);
    out.U64(welcome.start_hash);
    WriteName(out, welcome.name);
}

void Write(ByteWriter& out, const Refuse& refuse)
{
    out.U8(static_cast<std::uint8_t>(refuse.reason));
    out.U16(refuse.protocol);
    out.U32(refuse.model);
}

void Write(ByteWriter& out, const Frames& frames)
{
    out.U32(frames.frame);
    out.U32(frames.ack);
    out.U32(frames.first);
    out.U8(static_cast<std::uint8_t>(frames.inputs.size()));
    // Two inputs share a byte, the earlier in the low half: 5, 1, 2 become 0x15, 0x02. With an odd
    // count the last high half stays zero, and ReadFrames insists on that.
    for (std::size_t i = 0; i < frames.inputs.size(); i += 2) {
        const std::uint8_t high = i + 1 < frames.inputs.size() ? frames.inputs[i + 1] : 0;
        out.U8(static_cast<std::uint8_t>((frames.inputs[i] & low_nibble) | high << nibble_bits));
    }
    // The flags go before the checksum because they tell the reader whether its 12 bytes follow at
    // all.
    out.U8(static_cast<std::uint8_t>((frames.checksum ? flag_checksum : 0) |
                                     (frames.paused ? flag_paused : 0)));
    if (frames.checksum) {
        out.U32(frames.checksum->frame);
        out.U64(frames.checksum->hash);
    }
    out.U32(frames.pause_epoch);
    out.U32(frames.ping_ms);
    out.U32(frames.echo_ms);
    out.U16(frames.echo_delay_ms);
    out.U8(frames.frame_part);
}

// Nothing to write, but std::visit in Encode needs an overload for every body type.
void Write(ByteWriter&, const Bye&) {}

template <typename Body> constexpr PacketType TypeOf()
{
    if constexpr (std::is_same_v<Body, Hello>) {
        return PacketType::hello;
    } else if constexpr (std::is_same_v<Body, Welcome>) {
        return PacketType::welcome;
    } else if constexpr (std::is_same_v<Body, Refuse>) {
        return PacketType::refuse;
    } else if constexpr (std::is_same_v<Body, Frames>) {
        // The last branch takes whatever is not named above it, so a further body type needs a
        // branch of its own or it would be sent as bye.
        return PacketType::frames;
    } else {
        return PacketType::bye;
    }
}

bool IsFriction(double friction)
{
    // Exact comparison is meant: only these three values pass, and a NaN, equal to nothing, does
    // not.
    return friction == no_friction || friction == low_friction || friction == medium_friction;
}

bool IsRule(const MatchRule& rule)
{
    switch (rule.kind) {
    case MatchRule::Kind::endless:
        return rule.count == 0;
    case MatchRule::Kind::goals:
    case MatchRule::Kind::minutes:
        return rule.count >= 1 && rule.count <= max_rule_count;
    }
    // Reached only by a kind that is none of the enumerators.
    return false;
}

// A body read: the value, or why it cannot be.
template <typename Body> struct Read
{
    std::optional<Body> body;
    // Counts only when there is no body. A reader's bare "return {}" therefore means malformed;
    // other reasons are given explicitly.
    Drop drop = Drop::malformed;
};

Read<Hello> ReadHello(ByteReader& in)
{
    Hello hello;
    hello.protocol = in.U16();
    hello.model = in.U32();
    hello.nonce = in.U64();
    // A body cut short is not looked for here: Finish asks the reader about it.
    const auto name = ReadName(in);
    if (!name) {
        return {std::nullopt, Drop::out_of_range};
    }
    hello.name = *name;
    return {hello};
}

Read<Welcome> ReadWelcome(ByteReader& in)
{
    Welcome welcome;
    welcome.nonce = in.U64();
    welcome.protocol = in.U16();
    welcome.model = in.U32();
    welcome.arena.screen_width = static_cast<std::int32_t>(in.U32());
    welcome.arena.screen_height = static_cast<std::int32_t>(in.U32());
    // The enumerations stay raw bytes until their ranges are checked, so no enumeration ever holds
    // a value outside its list.
    const std::uint8_t balls = in.U8();
    const std::uint8_t obstacles = in.U8();
    const std::uint8_t formation = in.U8();
    welcome.arena.friction = std::bit_cast<double>(in.U64());
    const std::uint8_t rule_kind = in.U8();
    welcome.rule.count = static_cast<std::int32_t>(in.U32());
    welcome.seed = in.U64();
    welcome.start_hash = in.U64();
    const auto name = ReadName(in);
    // Asked before the ranges, so that a body cut short counts as malformed and is not judged by
    // fields that were never there.
    if (in.Failed()) {
        return {};
    }
    // The name is part of the test because ReadName gives nothing for one that is too long; the
    // dereference further down relies on it.
    const bool in_range =
        name && welcome.arena.screen_width >= min_arena_side &&
        welcome.arena.screen_width <= max_arena_width &&
        welcome.arena.screen_height >= min_arena_side &&
        welcome.arena.screen_height <= max_arena_height &&
        (balls == Count(BallCount::one) || balls == Count(BallCount::two)) &&
        (obstacles == Count(ObstacleCount::none) || obstacles == Count(ObstacleCount::two)) &&
        formation <= static_cast<std::uint8_t>(Formation::circle_outward) &&
        IsFriction(welcome.arena.friction) &&
        rule_kind <= static_cast<std::uint8_t>(MatchRule::Kind::minutes);
    if (!in_range) {
        return {std::nullopt, Drop::out_of_range};
    }
    welcome.arena.n_balls = static_cast<BallCount>(balls);
    welcome.arena.n_obstacles = static_cast<ObstacleCount>(obstacles);
    welcome.arena.formation = static_cast<Formation>(formation);
    welcome.rule.kind = static_cast<MatchRule::Kind>(rule_kind);
    // Only now, since IsRule needs the kind as an enumeration. It ties the count to the kind: zero
    // for endless, 1 to max_rule_count for the others.
    if (!IsRule(welcome.rule)) {
        return {std::nullopt, Drop::out_of_range};
    }
    welcome.name = *name;
    return {welcome};
}

Read<Refuse> ReadRefuse(ByteReader& in)
{
    Refuse refuse;
    const std::uint8_t reason = in.U8();
    refuse.protocol = in.U16();
    refuse.model = in.U32();
    if (in.Failed()) {
        return {};
    }
    if (reason < static_cast<std::uint8_t>(RefuseReason::protocol) ||
        reason > static_cast<std::uint8_t>(RefuseReason::busy)) {
        return {std::nullopt, Drop::out_of_range};
    }
    refuse.reason = static_cast<RefuseReason>(reason);
    return {refuse};
}

Read<Frames> ReadFrames(ByteReader& in)
{
    Frames frames;
    frames.frame = in.U32();
    frames.ack = in.U32();
    frames.first = in.U32();
    const std::size_t count = in.U8();
    // Checked before the loop, so the count bounds how many inputs are stored.
    if (count > max_inputs_per_packet) {
        return {std::nullopt, Drop::out_of_range};
    }
    bool inputs_in_range = true;
    for (std::size_t i = 0; i < count; i += 2) {
        const std::uint8_t both = in.U8();
        frames.inputs.push_back(both & low_nibble);
        const auto high = static_cast<std::uint8_t>(both >> nibble_bits);
        if (i + 1 < count) {
            frames.inputs.push_back(high);
        } else if (high != 0) {
            // Noted instead of returned at once: if the body also ends too early, the check for
            // that comes first and the packet counts as malformed.
            inputs_in_range = false; // the unused half of an odd count
        }
    }
    const std::uint8_t flags = in.U8();
    if ((flags & ~known_flags) != 0) {
        return {std::nullopt, Drop::out_of_range};
    }
    if ((flags & flag_checksum) != 0) {
        Checksum checksum;
        checksum.frame = in.U32();
        checksum.hash = in.U64();
        frames.checksum = checksum;
    }
    frames.paused = (flags & flag_paused) != 0;
    frames.pause_epoch = in.U32();
    frames.ping_ms = in.U32();
    frames.echo_ms = in.U32();
    frames.echo_delay_ms = in.U16();
    frames.frame_part = in.U8();
    if (in.Failed()) {
        return {};
    }
    // Inputs end no later than a little past the sender's frame, and frame numbers never wrap.
    const std::uint64_t end = std::uint64_t{frames.first} + count;
    if (!inputs_in_range || end > std::uint64_t{frames.frame} + max_input_lead ||
        (frames.checksum && frames.checksum->frame > frames.frame)) {
        return {std::nullopt, Drop::out_of_range};
    }
    return {frames};
}

template <typename Body> Decoded Finish(ByteReader& in, Packet packet, Read<Body> read)
{
    if (!read.body) {
        return {std::nullopt, read.drop};
    }
    // Bytes left over are as wrong as missing ones: a body must fill its datagram exactly up to
    // the code.
    if (in.Failed() || in.Left() != 0) {
        return {std::nullopt, Drop::malformed};
    }
    packet.body = std::move(*read.body);
    return {std::move(packet)};
}

} // namespace

std::string ShortName(const std::string& name)
{
    if (name.size() <= max_name_bytes) {
        return name;
    }
    std::size_t end = max_name_bytes;
    // Back to the start of a character: continuation bytes are 10xxxxxx.
    constexpr unsigned char continuation_mask = 0xc0;
    constexpr unsigned char continuation = 0x80;
    // name[end] is the first byte to be dropped. If it continues a character, the cut would split
    // that character, so end moves back to its first byte and the whole character goes. A name of
    // nothing but continuation bytes ends up empty.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & continuation_mask) == continuation) {
        --end;
    }
    return name.substr(0, end);
}

std::vector<std::uint8_t> Encode(const Packet& packet, const PacketKey& key)
{
    ByteWriter out;
    out.U16(packet_magic);
    out.U8(packet_format);
    out.U8(static_cast<std::uint8_t>(std::visit(
        [](const auto& body) { return TypeOf<std::decay_t<decltype(body)>>(); }, packet.body)));
    out.U32(packet.session);
    out.U32(packet.sequence);
    std::visit([&out](const auto& body) { Write(out, body); }, packet.body);
    // Taken after the body and before the code itself is appended, so it covers header and body,
    // the same span Decode verifies.
    const PacketKey::Code code = key.Mac(out.Written());
    out.Bytes(code);
    return std::move(out.Written());
}

Decoded Decode(std::span<const std::uint8_t> bytes, const PacketKey& key)
{
    // The lower bound also keeps the subtraction of mac_size below from wrapping around.
    if (bytes.size() < header_size + mac_size || bytes.size() > max_packet_size) {
        return {std::nullopt, Drop::malformed};
    }
    const auto signed_part = bytes.first(bytes.size() - mac_size);
    ByteReader in(signed_part);
    const std::uint16_t magic = in.U16();
    const std::uint8_t format = in.U8();
    const std::uint8_t type = in.U8();
    if (magic != packet_magic || format != packet_format) {
        return {std::nullopt, Drop::malformed};
    }
    // The type byte has been read but is not acted on until the code matches, and no body is
    // parsed before that. Magic and format come first, so datagrams of another kind count as
    // malformed, not forged.
    if (!key.Verify(signed_part, bytes.last(mac_size))) {
        return {std::nullopt, Drop::forged};
    }
    Packet packet;
    // Session and sequence are handed on as read; whether they fit is left to the caller.
    packet.session = in.U32();
    packet.sequence = in.U32();
    switch (static_cast<PacketType>(type)) {
    case PacketType::hello:
        return Finish(in, packet, ReadHello(in));
    case PacketType::welcome:
        return Finish(in, packet, ReadWelcome(in));
    case PacketType::refuse:
        return Finish(in, packet, ReadRefuse(in));
    case PacketType::frames:
        return Finish(in, packet, ReadFrames(in));
    case PacketType::bye:
        return Finish(in, packet, Read<Bye>{Bye{}});
    }
    // A type byte that matches no case ends here, even though its code was right.
    return {std::nullopt, Drop::malformed};
}

} // namespace tamo::qbbl::net
