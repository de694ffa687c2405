// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the packet decoder, and a session fed what it lets through. Every packet from the
// network is untrusted: no bytes may crash it, hang it or make it hold more memory, and a
// packet it accepts must encode back to the very bytes it came from (so nothing is read that
// the checks did not see).
//
// Input layout: the first byte picks how the rest is used.
//   even  the rest is a datagram as it arrives, code and all (almost every one is forged)
//   odd   the rest is a packet without its code, which is computed and added, as a sender
//         with the join code would: the field checks alone stand between it and the session
// Then every accepted packet of frames goes to a session that plays between them.

#include "arena.h"
#include "fuzzinput.h"
#include "keyrepeat.h"
#include "level.h"
#include "link.h"
#include "match.h"
#include "packet.h"
#include "packetkey.h"
#include "session.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace tamo::qbbl;
using namespace tamo::qbbl::net;
using tamo::qbbl::fuzz::Fail;

namespace {

class StepClock final : public Clock
{
public:
    [[nodiscard]] std::int64_t NowUs() const override { return m_now; }
    void Advance(std::int64_t us) { m_now += us; }

private:
    std::int64_t m_now = 0;
};

constexpr std::int64_t step_us = 7'000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    static const PacketKey key("7KQ2M9XD");
    std::vector<std::uint8_t> bytes(data + 1, data + size);
    if (data[0] % 2 == 1) {
        const auto code = key.Mac(bytes);
        bytes.insert(bytes.end(), code.begin(), code.end());
    }
    const Decoded decoded = Decode(bytes, key);
    if (!decoded.packet) {
        return 0;
    }
    if (Encode(*decoded.packet, key) != bytes) {
        Fail("an accepted packet does not encode back to its bytes", 0);
    }
    const auto* frames = std::get_if<Frames>(&decoded.packet->body);
    if (!frames) {
        return 0;
    }
    // A session a few frames in, then the packet, then some more frames.
    StepClock clock;
    std::size_t sent = 0;
    Session session(Match(MakeGame(DefaultArena()), Pilots{std::nullopt, std::nullopt}, 1), 0, true,
                    clock, [&sent](PacketBody) { ++sent; });
    for (int i = 0; i != 5; ++i) {
        clock.Advance(step_us);
        session.Update();
    }
    session.Receive(*decoded.packet, bytes.size());
    for (int i = 0; i != 5; ++i) {
        clock.Advance(step_us);
        session.Update();
    }
    if (session.GetFrame() < session.GetConfirmedFrame() ||
        session.GetFrame() > session.GetConfirmedFrame() + SessionSettings().max_prediction) {
        Fail("the session played outside its prediction window", session.GetFrame());
    }
    return 0;
}
