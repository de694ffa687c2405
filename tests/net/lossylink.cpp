// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lossylink.h"

namespace tamo::qbbl::net::test {

// Carries datagrams between two in-process ends by filing copies under an arrival time on the
// test's clock, so nothing arrives until the test moves that clock far enough. Sending through an
// end rolls the faults and queues for the opposite side; receiving takes the earliest datagram
// that is due. PartedPair does without the faults and joins two sessions by plain delayed queues.
class LossyLine::EndLink final : public PacketLink
{
public:
    EndLink(LossyLine& line, int side) : m_line(line), m_side(side) {}
    void Send(std::span<const std::uint8_t> bytes) override { m_line.Carry(m_side, bytes); }
    std::optional<std::vector<std::uint8_t>> Receive() override { return m_line.Take(m_side); }
    void KeepLastSender() override {}
    [[nodiscard]] std::int64_t Strangers() const override { return 0; }

private:
    LossyLine& m_line;
    int m_side;
};

LossyLine::LossyLine(const FakeClock& clock, LinkFaults faults, std::uint64_t seed)
    : m_clock(clock), m_faults(faults), m_random(seed)
{
    m_ends.push_back(std::make_unique<EndLink>(*this, 0));
    m_ends.push_back(std::make_unique<EndLink>(*this, 1));
}

void LossyLine::Inject(int side, std::vector<std::uint8_t> bytes)
{
    m_on_way[side][{m_clock.NowUs(), m_sent_count++}] = std::move(bytes);
}

void LossyLine::Carry(int from, std::span<const std::uint8_t> bytes)
{
    // Recorded before the faults are rolled, so SentBy also shows what was dropped or cut off.
    m_sent[from].emplace_back(bytes.begin(), bytes.end());
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::uniform_int_distribution<std::int64_t> jitter(-m_faults.jitter_us, m_faults.jitter_us);
    if (m_cut || chance(m_random) < m_faults.loss) {
        return;
    }
    const int copies = chance(m_random) < m_faults.duplication ? 2 : 1;
    for (int copy = 0; copy != copies; ++copy) {
        std::int64_t arrival = m_clock.NowUs() + m_faults.delay_us + jitter(m_random);
        if (chance(m_random) < m_faults.reordering) {
            arrival += m_faults.reorder_extra_us;
        }
        // The count keeps keys apart: two copies both due at 60'000 become, say, {60'000, 4} and
        // {60'000, 5}, where the time alone would let the second overwrite the first.
        m_on_way[1 - from][{arrival, m_sent_count++}] =
            std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
}

std::optional<std::vector<std::uint8_t>> LossyLine::Take(int side)
{
    auto& queue = m_on_way[side];
    if (queue.empty() || queue.begin()->first.first > m_clock.NowUs()) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes = std::move(queue.begin()->second);
    queue.erase(queue.begin());
    return bytes;
}

namespace {

Match Nudged(Match match)
{
    match.Press({0, Action::turn}, Source::keyboard);
    match.Release({0, Action::turn}, Source::keyboard);
    return match;
}

} // namespace

PartedPair::PartedPair(const Match& start, std::int64_t delay_us)
    : m_delay_us(delay_us), host(start, 0, true, clock, SenderTo(m_to_joiner)),
      joiner(Nudged(start), 1, false, clock, SenderTo(m_to_host))
{
}

Session::Send PartedPair::SenderTo(Queue& queue)
{
    // Holds this pair and the queue by reference, so the pair must stay in place while its
    // sessions can send.
    return [this, &queue](PacketBody body) {
        queue.emplace_back(clock.NowUs() + m_delay_us, Packet{1, 0, std::move(body)});
    };
}

void PartedPair::Deliver(Queue& queue, Session& to)
{
    // With one fixed delay and a clock that moves forward, the front is due first.
    while (!queue.empty() && queue.front().first <= clock.NowUs()) {
        to.Receive(queue.front().second, 0);
        queue.pop_front();
    }
}

void PartedPair::RunUntil(std::int64_t step_us, const std::function<bool()>& done)
{
    // Running out of steps returns just like success, so the caller has to check its condition
    // again.
    constexpr int most_steps = 1000;
    for (int i = 0; i != most_steps && !done(); ++i) {
        clock.Advance(step_us);
        Deliver(m_to_host, host);
        Deliver(m_to_joiner, joiner);
        host.Update();
        joiner.Update();
    }
}

} // namespace tamo::qbbl::net::test
