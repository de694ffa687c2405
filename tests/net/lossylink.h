// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "link.h"
#include "match.h"
#include "packet.h"
#include "session.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace tamo::qbbl::net::test {

// A clock the test moves by hand.
class FakeClock final : public Clock
{
public:
    [[nodiscard]] std::int64_t NowUs() const override { return m_now; }
    void Advance(std::int64_t us) { m_now += us; }

private:
    std::int64_t m_now = 0;
};

// What the line between two ends does to each datagram, each way.
struct LinkFaults
{
    std::int64_t delay_us = 0;  // one way
    std::int64_t jitter_us = 0; // up to this much more or less
    double loss = 0.0;          // the share dropped
    double duplication = 0.0;   // the share that arrives twice
    double reordering = 0.0;    // the share held back behind the next ones
    std::int64_t reorder_extra_us = 30'000;
};

// Two ends of an in-process line with FAULTS, on the test's clock, seeded.
class LossyLine
{
public:
    LossyLine(const FakeClock& clock, LinkFaults faults, std::uint64_t seed);

    [[nodiscard]] PacketLink& End(int side) { return *m_ends[static_cast<std::size_t>(side)]; }
    // What the line does from now on, as a route that changed.
    void SetFaults(LinkFaults faults) { m_faults = faults; }
    // Drops everything from now on, as a cable pulled out.
    void Cut() { m_cut = true; }
    // Puts BYTES on the way to SIDE as if someone else sent them, at once.
    void Inject(int side, std::vector<std::uint8_t> bytes);
    // Every datagram sent by SIDE so far, as sent.
    [[nodiscard]] const std::vector<std::vector<std::uint8_t>>& SentBy(int side) const
    {
        return m_sent[static_cast<std::size_t>(side)];
    }

private:
    class EndLink;
    void Carry(int from, std::span<const std::uint8_t> bytes);
    std::optional<std::vector<std::uint8_t>> Take(int side);

    const FakeClock& m_clock;
    LinkFaults m_faults;
    std::mt19937_64 m_random;
    bool m_cut = false;
    std::vector<std::unique_ptr<PacketLink>> m_ends;
    // By side: datagrams on their way, by when they arrive (and in what order they were sent).
    std::map<std::pair<std::int64_t, std::uint64_t>, std::vector<std::uint8_t>> m_on_way[2];
    std::uint64_t m_sent_count = 0;
    std::vector<std::vector<std::uint8_t>> m_sent[2];
};

// Two sessions wired straight to each other, DELAY_US apart each way, on a clock of their own;
// the joiner's match nudged before the first frame, as a machine that computes differently
// would be: their checksums must part.
class PartedPair
{
    using Queue = std::deque<std::pair<std::int64_t, Packet>>;

    // First, so that they are there for whatever the sessions send as they are made.
    std::int64_t m_delay_us;
    Queue m_to_host;
    Queue m_to_joiner;

public:
    PartedPair(const Match& start, std::int64_t delay_us);

    // Plays in steps of STEP_US until DONE holds, at most a thousand steps.
    void RunUntil(std::int64_t step_us, const std::function<bool()>& done);

    FakeClock clock;
    Session host;
    Session joiner;

private:
    [[nodiscard]] Session::Send SenderTo(Queue& queue);
    void Deliver(Queue& queue, Session& to);
};

} // namespace tamo::qbbl::net::test
