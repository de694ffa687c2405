// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "replaycodec.h"

#include "match.h"
#include "modelversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace tamo::qbbl {

namespace {

// Turns a Replay into bytes and back. EncodeReplay checks the replay, then writes through Writer a
// mark, the format and model versions, the set-up, the summary and the inputs, closed by an end
// byte. DecodeReplay reads the same fields in the same order through Reader, which throws Damage
// at the first byte that cannot be right; DecodeReplay catches it and returns a ReplayError, while
// EncodeReplay throws std::invalid_argument. No field carries a tag, so each write function and
// its read function must change together.
constexpr std::array<std::uint8_t, 4> magic = {'Q', 'B', 'R', 'P'};
constexpr std::size_t players = 2;
constexpr std::size_t max_name_bytes = 255;
// An arena from the smallest that holds the discs to the full screen of the largest
// displays (8K, either way up); a larger one was never made by the game.
constexpr std::int32_t min_arena_side = 64;
constexpr std::int32_t max_arena_side = 8192;
constexpr std::int32_t max_rule_count = 9999;
constexpr std::int32_t max_repeat_delay_ms = 60'000;
// Above one repeat a frame already; more would only make frames slow.
constexpr double max_repeat_rate = 1000.0;

// The input bytes. An input: bit 0 release, bit 1 turn, bit 2 pad, bit 3 the blue player,
// bits 4-6 the frames played since the step before (0 to 7).
constexpr unsigned input_limit = 0x80;
// For example 0x3b is 0011 1011: three frames after the step before, the blue player releases turn
// on the keyboard.
constexpr unsigned release_bit = 0x01;
constexpr unsigned turn_bit = 0x02;
constexpr unsigned pad_bit = 0x04;
constexpr unsigned player_bit = 0x08;
constexpr unsigned gap_shift = 4;
constexpr std::int64_t max_folded_gap = 7;
// 1 to 64 frames without input, in the low six bits.
constexpr unsigned short_pass = 0x80;
// Passes of 1 to 64 frames take 0x80 to 0xbf, so the codes from 0xc0 up are free for the rest.
constexpr unsigned short_pass_limit = 0xc0;
constexpr std::int64_t max_short_pass = 64;
// More frames without input, as a base-128 number after it (low seven bits first).
constexpr unsigned long_pass = 0xc0;
constexpr unsigned release_people = 0xc1;
constexpr unsigned end_of_inputs = 0xff;
constexpr unsigned varint_more = 0x80;
constexpr unsigned varint_bits = 7;
constexpr int max_varint_bytes = 4; // holds max_replay_frames

constexpr unsigned byte_bits = 8;
constexpr unsigned byte_mask = 0xff;

// Appends values to a byte list, lowest byte first whatever the machine's own order. It checks no
// range: Byte keeps the low eight bits of what it gets, so callers must bound their values first.
class Writer
{
public:
    void Byte(unsigned value) { m_bytes.push_back(static_cast<std::uint8_t>(value & byte_mask)); }
    // At most 8 bytes, since a wider shift of a 64-bit value is undefined. The value 0x0102 in two
    // bytes becomes 02 01.
    void Unsigned(std::uint64_t value, int bytes)
    {
        for (int i = 0; i != bytes; ++i) {
            Byte(static_cast<unsigned>(value >> (byte_bits * static_cast<unsigned>(i))));
        }
    }
    void Int32(std::int32_t value) { Unsigned(static_cast<std::uint32_t>(value), 4); }
    void Int64(std::int64_t value) { Unsigned(static_cast<std::uint64_t>(value), 8); }
    // The bit pattern is kept, so friction and repeat rate come back exactly and the match plays
    // the same.
    void Double(double value) { Unsigned(std::bit_cast<std::uint64_t>(value), 8); }
    // Seven bits go out at a time, lowest first, with the top bit set while more follow. 300
    // becomes 0xac 0x02: its low seven bits, 0x2c, with the top bit set, then 300 >> 7 = 2.
    void Varint(std::uint64_t value)
    {
        while (value >= varint_more) {
            Byte(static_cast<unsigned>(value) | varint_more);
            value >>= varint_bits;
        }
        Byte(static_cast<unsigned>(value));
    }
    // Writes frames without input in the shorter of two forms: 64 becomes the one byte 0xbf, 65
    // becomes 0xc0 0x41. Zero frames write nothing, so callers need not test for an empty gap.
    void Pass(std::int64_t frames)
    {
        if (frames <= 0) {
            return;
        }
        if (frames <= max_short_pass) {
            Byte(short_pass | static_cast<unsigned>(frames - 1));
        } else {
            Byte(long_pass);
            Varint(static_cast<std::uint64_t>(frames));
        }
    }

    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

// Thrown inside DecodeReplay only: the first byte that cannot be right.
struct Damage
{
    std::size_t byte;
};

// Reads back what Writer wrote, from a span it does not own, so the bytes must outlive it. A copy
// keeps its own position, which the first pass of ReadInputs uses to look ahead.
class Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    [[nodiscard]] std::size_t Position() const { return m_position; }
    [[nodiscard]] std::size_t Left() const { return m_bytes.size() - m_position; }

    unsigned Byte()
    {
        // Each read comes down to this test, so a file cut short ends as damage at its length, one
        // past its last byte.
        if (m_position == m_bytes.size()) {
            throw Damage{m_position};
        }
        return m_bytes[m_position++];
    }
    std::uint64_t Unsigned(int bytes)
    {
        std::uint64_t value = 0;
        for (int i = 0; i != bytes; ++i) {
            value |= std::uint64_t{Byte()} << (byte_bits * static_cast<unsigned>(i));
        }
        return value;
    }
    std::int32_t Int32()
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Unsigned(4)));
    }
    std::int64_t Int64() { return static_cast<std::int64_t>(Unsigned(8)); }
    double Double() { return std::bit_cast<double>(Unsigned(8)); }

    // An int32 from LOWEST to HIGHEST, or damage at its first byte.
    std::int32_t Int32In(std::int32_t lowest, std::int32_t highest)
    {
        const std::size_t at = m_position;
        const std::int32_t value = Int32();
        if (value < lowest || value > highest) {
            throw Damage{at};
        }
        return value;
    }
    // Like Int32In, notes the position before reading, so the damage points at the byte itself and
    // not past it.
    unsigned ByteIn(unsigned lowest, unsigned highest)
    {
        const std::size_t at = m_position;
        const unsigned value = Byte();
        if (value < lowest || value > highest) {
            throw Damage{at};
        }
        return value;
    }
    // A base-128 number of at most max_varint_bytes, from 1 to HIGHEST, written in its
    // shortest form.
    std::int64_t Varint(std::int64_t highest)
    {
        const std::size_t at = m_position;
        std::int64_t value = 0;
        for (int i = 0; i != max_varint_bytes; ++i) {
            const unsigned byte = Byte();
            value |= static_cast<std::int64_t>(byte & ~varint_more)
                     << (varint_bits * static_cast<unsigned>(i));
            if ((byte & varint_more) == 0) {
                // A last group of zero after the first byte is padding: 0xac 0x82 0x00 also makes
                // 300 but is refused, so a number has one spelling.
                if (value < 1 || value > highest || (i != 0 && byte == 0)) {
                    throw Damage{at};
                }
                return value;
            }
        }
        throw Damage{at};
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

// A person is 0 and the levels follow as 1 to 3, so that ReadSetup can tell a person from easy,
// whose own value is 0.
unsigned PilotCode(const std::optional<Level>& pilot)
{
    return pilot ? static_cast<unsigned>(*pilot) + 1 : 0;
}

// The model version is not among these fields, as EncodeReplay writes it before them. EncodeReplay
// also checks that there are two names and two pilots, which the loop below indexes without a
// test.
void WriteSetup(Writer& out, const ReplaySetup& setup)
{
    out.Int64(setup.started);
    out.Int32(setup.arena.screen_width);
    out.Int32(setup.arena.screen_height);
    out.Byte(static_cast<unsigned>(setup.arena.n_balls));
    out.Byte(static_cast<unsigned>(setup.arena.n_obstacles));
    out.Byte(static_cast<unsigned>(setup.arena.formation));
    out.Double(setup.arena.friction);
    out.Byte(static_cast<unsigned>(setup.rule.kind));
    out.Int32(setup.rule.count);
    out.Int32(setup.repeat_delay_ms);
    out.Double(setup.repeat_rate);
    out.Unsigned(setup.seed, 8);
    out.Byte(players);
    for (std::size_t i = 0; i != players; ++i) {
        out.Byte(PilotCode(setup.pilots[i]));
        out.Byte(static_cast<unsigned>(setup.names[i].size()));
        for (const char c : setup.names[i]) {
            out.Byte(static_cast<unsigned char>(c));
        }
    }
}

ReplaySetup ReadSetup(Reader& in, std::uint32_t model)
{
    ReplaySetup setup;
    setup.model = model;
    setup.started = in.Int64();
    setup.arena.screen_width = in.Int32In(min_arena_side, max_arena_side);
    setup.arena.screen_height = in.Int32In(min_arena_side, max_arena_side);
    const std::size_t balls_at = in.Position();
    const unsigned balls = in.Byte();
    // Compared with the two named counts, so that the cast below cannot yield a value the enum
    // does not name.
    if (balls != static_cast<unsigned>(BallCount::one) &&
        balls != static_cast<unsigned>(BallCount::two)) {
        throw Damage{balls_at};
    }
    setup.arena.n_balls = static_cast<BallCount>(balls);
    const std::size_t obstacles_at = in.Position();
    const unsigned obstacles = in.Byte();
    if (obstacles != static_cast<unsigned>(ObstacleCount::none) &&
        obstacles != static_cast<unsigned>(ObstacleCount::two)) {
        throw Damage{obstacles_at};
    }
    setup.arena.n_obstacles = static_cast<ObstacleCount>(obstacles);
    setup.arena.formation = static_cast<Formation>(in.ByteIn(
        static_cast<unsigned>(Formation::line), static_cast<unsigned>(Formation::circle_outward)));
    const std::size_t friction_at = in.Position();
    setup.arena.friction = in.Double();
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(setup.arena.friction > 0.0 && setup.arena.friction <= no_friction)) {
        throw Damage{friction_at};
    }
    setup.rule.kind =
        static_cast<MatchRule::Kind>(in.ByteIn(static_cast<unsigned>(MatchRule::Kind::endless),
                                               static_cast<unsigned>(MatchRule::Kind::minutes)));
    setup.rule.count = in.Int32In(0, max_rule_count);
    setup.repeat_delay_ms = in.Int32In(0, max_repeat_delay_ms);
    const std::size_t rate_at = in.Position();
    setup.repeat_rate = in.Double();
    if (!(setup.repeat_rate >= 0.0 && setup.repeat_rate <= max_repeat_rate)) {
        throw Damage{rate_at};
    }
    setup.seed = in.Unsigned(8);
    in.ByteIn(players, players);
    for (std::size_t i = 0; i != players; ++i) {
        const unsigned pilot = in.ByteIn(0, static_cast<unsigned>(Level::hard) + 1);
        setup.pilots.push_back(pilot == 0 ? std::nullopt
                                          : std::optional(static_cast<Level>(pilot - 1)));
        const std::size_t length_at = in.Position();
        const unsigned length = in.Byte();
        // Tested before the name is read, so that damage is reported at the length and not at the
        // end of the file.
        if (length > in.Left()) {
            throw Damage{length_at};
        }
        std::string name;
        for (unsigned j = 0; j != length; ++j) {
            name.push_back(static_cast<char>(in.Byte()));
        }
        setup.names.push_back(std::move(name));
    }
    return setup;
}

void WriteInputs(Writer& out, const Replay& replay)
{
    std::int64_t frame = 0;
    std::size_t inputs_this_frame = 0;
    for (const ReplayStep& step : replay.steps) {
        // A step may stand at the full frame count itself: an input that came after the last frame
        // was played.
        if (step.frame < frame || step.frame > replay.summary.frames) {
            throw std::invalid_argument("replay steps out of order or past its frames");
        }
        std::int64_t gap = step.frame - frame;
        frame = step.frame;
        // The first step counts 1 either way; after that only a gap starts the count anew.
        inputs_this_frame = gap == 0 ? inputs_this_frame + 1 : 1;
        if (inputs_this_frame > Match::max_inputs_a_frame) {
            throw std::invalid_argument("more inputs in one frame than a match takes");
        }
        const InputEvent& input = step.input;
        if (input.kind == InputEvent::Kind::release_people) {
            // This code has no bits for a gap, so even a short one goes out as a pass before it.
            out.Pass(gap);
            out.Byte(release_people);
            continue;
        }
        if (input.control.player >= players || input.source == Source::computer) {
            throw std::invalid_argument("a replay holds only the two players' keys and pads");
        }
        // Three bits hold 0 to 7. A gap of 7 rides in the input's own byte, while 8 becomes 0x87
        // and then the input with gap 0.
        if (gap > max_folded_gap) {
            out.Pass(gap);
            gap = 0;
        }
        unsigned byte = static_cast<unsigned>(gap) << gap_shift;
        byte |= input.kind == InputEvent::Kind::release ? release_bit : 0;
        byte |= input.control.action == Action::turn ? turn_bit : 0;
        byte |= input.source == Source::pad ? pad_bit : 0;
        byte |= input.control.player == 1 ? player_bit : 0;
        out.Byte(byte);
    }
    // Frames after the last step are not written here; the summary's frame count covers them.
    out.Byte(end_of_inputs);
}

// Reads the inputs, checking each, and hands each step to TAKE.
template <typename Take>
void ReadInputs(Reader& in, const ReplaySetup& setup, std::int64_t frames, Take&& take)
{
    std::int64_t frame = 0;
    // No frame takes more inputs than the people's controls can give (Match::Frame).
    std::size_t inputs_this_frame = 0;
    // Frames passing may not go beyond the replay's own.
    const auto pass = [&](std::int64_t gap, std::size_t at) {
        // frame never exceeds frames, so the subtraction stays at zero or above. With 100 frames
        // and 98 passed, a gap of 2 is taken and 3 is damage.
        if (gap > frames - frame) {
            throw Damage{at};
        }
        if (gap != 0) {
            inputs_this_frame = 0;
        }
        frame += gap;
    };
    const auto step = [&](const InputEvent& input, std::size_t at) {
        if (++inputs_this_frame > Match::max_inputs_a_frame) {
            throw Damage{at};
        }
        take(ReplayStep{frame, input});
    };
    for (;;) {
        const std::size_t at = in.Position();
        const unsigned byte = in.Byte();
        if (byte < input_limit) {
            // The gap passes before the input is handed on, so the step gets the frame it happened
            // at.
            pass(byte >> gap_shift, at);
            InputEvent input;
            input.kind =
                (byte & release_bit) != 0 ? InputEvent::Kind::release : InputEvent::Kind::press;
            input.control.action = (byte & turn_bit) != 0 ? Action::turn : Action::accelerate;
            input.source = (byte & pad_bit) != 0 ? Source::pad : Source::keyboard;
            input.control.player = (byte & player_bit) != 0 ? 1 : 0;
            // A computer's player takes no input: the match would pass over it.
            if (setup.pilots[input.control.player]) {
                throw Damage{at};
            }
            step(input, at);
        } else if (byte < short_pass_limit) {
            pass(static_cast<std::int64_t>(byte - short_pass) + 1, at);
        } else if (byte == long_pass) {
            pass(in.Varint(max_replay_frames), at);
        } else if (byte == release_people) {
            step({InputEvent::Kind::release_people, {}, Source::keyboard}, at);
        } else if (byte == end_of_inputs) {
            break;
        } else {
            throw Damage{at};
        }
    }
    // Nothing may follow the end byte; the first extra byte is the damage.
    if (in.Left() != 0) {
        throw Damage{in.Position()};
    }
}

void ReadInputs(Reader& in, Replay& replay)
{
    // Counted and checked first, then kept in a list of just that size: no doubling.
    Reader counting = in;
    std::size_t steps = 0;
    ReadInputs(counting, replay.setup, replay.summary.frames,
               [&steps](const ReplayStep&) { ++steps; });
    // Reached only when the copy read to the end without damage, so a damaged file stores no steps
    // and the second pass meets the same bytes.
    replay.steps.reserve(steps);
    ReadInputs(in, replay.setup, replay.summary.frames,
               [&replay](const ReplayStep& step) { replay.steps.push_back(step); });
}

} // namespace

std::string Describe(const ReplayError& error)
{
    switch (error.kind) {
    case ReplayError::Kind::foreign:
        return "This is not a Quabble replay";
    case ReplayError::Kind::newer:
        return "This replay was made by a newer Quabble";
    case ReplayError::Kind::older:
        return "This replay was made by an older Quabble, whose matches play differently";
    case ReplayError::Kind::damaged:
        return "This replay is damaged at byte " + std::to_string(error.byte);
    }
    return {};
}

std::vector<std::uint8_t> EncodeReplay(const Replay& replay)
{
    const ReplaySetup& setup = replay.setup;
    if (setup.names.size() != players || setup.pilots.size() != players) {
        throw std::invalid_argument("a replay holds a match of two players");
    }
    for (const std::string& name : setup.names) {
        if (name.size() > max_name_bytes) {
            throw std::invalid_argument("a player's name in a replay has at most 255 bytes");
        }
    }
    if (replay.summary.frames < 0 || replay.summary.frames > max_replay_frames) {
        throw std::invalid_argument("a replay holds at most six hours");
    }
    Writer out;
    for (const std::uint8_t byte : magic) {
        out.Byte(byte);
    }
    // Both versions stand before anything that depends on them, at bytes 4 and 6, so a decoder can
    // turn a replay down before reading the rest.
    out.Unsigned(replay_format_version, 2);
    out.Unsigned(setup.model, 4);
    WriteSetup(out, setup);
    // The summary comes before the inputs because ReadInputs needs the frame count as the limit of
    // its passes.
    out.Unsigned(static_cast<std::uint64_t>(replay.summary.frames), 4);
    out.Int32(replay.summary.score.first);
    out.Int32(replay.summary.score.second);
    out.Unsigned(replay.summary.hash, 8);
    WriteInputs(out, replay);
    return out.Take();
}

DecodedReplay DecodeReplay(std::span<const std::uint8_t> bytes)
{
    // The size is tested first, since std::equal would read four bytes in any case.
    if (bytes.size() < magic.size() || !std::equal(magic.begin(), magic.end(), bytes.begin())) {
        return {std::nullopt, {ReplayError::Kind::foreign, 0}};
    }
    Reader in(bytes.subspan(0));
    try {
        // Read again only to move past the mark, so that positions count from the start of the
        // file.
        in.Unsigned(static_cast<int>(magic.size()));
        const std::size_t format_at = in.Position();
        const auto format = static_cast<std::uint16_t>(in.Unsigned(2));
        if (format > replay_format_version) {
            return {std::nullopt, {ReplayError::Kind::newer, format_at}};
        }
        if (format == 0) {
            throw Damage{format_at};
        }
        const std::size_t model_at = in.Position();
        const auto model = static_cast<std::uint32_t>(in.Unsigned(4));
        if (model > model_version) {
            return {std::nullopt, {ReplayError::Kind::newer, model_at}};
        }
        if (model < model_version) {
            return {std::nullopt, {ReplayError::Kind::older, model_at}};
        }
        Replay replay;
        replay.setup = ReadSetup(in, model);
        const std::size_t frames_at = in.Position();
        replay.summary.frames = static_cast<std::int64_t>(in.Unsigned(4));
        if (replay.summary.frames > max_replay_frames) {
            throw Damage{frames_at};
        }
        replay.summary.score.first = in.Int32In(0, std::numeric_limits<std::int32_t>::max());
        replay.summary.score.second = in.Int32In(0, std::numeric_limits<std::int32_t>::max());
        replay.summary.hash = in.Unsigned(8);
        ReadInputs(in, replay);
        // Nothing is played here, so whether the inputs lead to the summary's score and hash is
        // for the caller to find out.
        return {std::move(replay), {}};
    } catch (const Damage& damage) {
        // A replay half read is dropped with the try block, so the caller gets a whole one or
        // none.
        return {std::nullopt, {ReplayError::Kind::damaged, damage.byte}};
    }
}

} // namespace tamo::qbbl
