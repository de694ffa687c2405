// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two ends of an online match in one process, on a test clock, over a line that delays, drops,
// doubles and reorders: they play the same match, find a state that parts on purpose, shrug
// off bad packets, refuse a mismatch, and say when the other side goes quiet.

#include "arena.h"
#include "connection.h"
#include "frame.h"
#include "inputdelay.h"
#include "lossylink.h"
#include "packet.h"
#include "packetkey.h"
#include "session.h"
#include "timesync.h"
#include "versions.h"

#include <QTest>
#include <deque>
#include <map>
#include <random>

using namespace tamo::qbbl;
using namespace tamo::qbbl::net;
using namespace tamo::qbbl::net::test;

Q_DECLARE_METATYPE(tamo::qbbl::net::test::LinkFaults)

namespace {

constexpr std::int64_t ms = 1000;
constexpr std::int64_t step_us = 2 * ms;
const std::string code = "7KQ2M9XD";

MatchSetup TwoBalls()
{
    MatchSetup setup;
    setup.arena = DefaultArena();
    setup.arena.n_balls = BallCount::two;
    setup.arena.n_obstacles = ObstacleCount::two;
    setup.arena.friction = low_friction;
    return setup;
}

// A person who changes what they hold every so often, at random: pushes a lot, turns a little.
class Player
{
public:
    explicit Player(std::uint64_t seed) : m_random(seed) {}

    void Play(Session& session, std::int64_t now)
    {
        if (now < m_next_change) {
            return;
        }
        std::uniform_int_distribution<std::int64_t> wait(20 * ms, 300 * ms);
        std::uniform_int_distribution<int> roll(0, 9);
        m_next_change = now + wait(m_random);
        const bool push = roll(m_random) < 6;
        const bool turn = roll(m_random) < 3;
        push ? session.Press(Action::accelerate) : session.Release(Action::accelerate);
        turn ? session.Press(Action::turn) : session.Release(Action::turn);
    }

private:
    std::mt19937_64 m_random;
    std::int64_t m_next_change = 0;
};

// Host and joiner on one line.
struct Pair
{
    FakeClock clock;
    LossyLine line;
    std::unique_ptr<Connection> host;
    std::unique_ptr<Connection> joiner;

    explicit Pair(LinkFaults faults, std::uint64_t seed = 1, MatchSetup setup = TwoBalls(),
                  const std::string& joiner_code = code, SessionSettings settings = {})
        : line(clock, faults, seed),
          host(Connection::Host(line.End(0), clock, code, "Red", setup, settings)),
          joiner(Connection::Join(line.End(1), clock, joiner_code, "Blue", settings))
    {
    }

    void Step()
    {
        clock.Advance(step_us);
        host->Update();
        joiner->Update();
    }
    void Run(std::int64_t us)
    {
        for (std::int64_t t = 0; t < us; t += step_us) {
            Step();
        }
    }
    bool BothPlaying() const
    {
        return host->GetPhase() == Connection::Phase::playing &&
               joiner->GetPhase() == Connection::Phase::playing;
    }
};

// The confirmed state's hash at every confirmed frame an end was seen at.
using Seen = std::map<std::uint32_t, std::uint64_t>;
void Record(Seen& seen, const Session& session)
{
    seen[session.GetConfirmedFrame()] = session.GetConfirmed().Hash();
}

// The match played straight from a side's confirmed inputs, without predictions or rollbacks.
std::uint64_t Replayed(const MatchSetup& setup, const Session& session)
{
    Match match = OnlineMatch(setup);
    FrameInput red = no_input;
    FrameInput blue = no_input;
    for (const auto& [next_red, next_blue] : session.GetInputs()) {
        ApplyInput(match, 0, red, next_red);
        ApplyInput(match, 1, blue, next_blue);
        match.Frame();
        red = next_red;
        blue = next_blue;
    }
    return match.Hash();
}

// A person who taps and holds the push and turn keys at random, a frame or more apart, and counts
// the presses made: each must act once, whatever the input delay does meanwhile.
class Tapper
{
public:
    explicit Tapper(std::uint64_t seed) : m_random(seed) {}

    // Between two frames.
    void Play(Session& session)
    {
        std::uniform_int_distribution<int> roll(0, 9);
        for (const Action action : {Action::accelerate, Action::turn}) {
            bool& held = m_held[action == Action::accelerate ? 0 : 1];
            const int dice = roll(m_random);
            if (held && dice < 3) {
                session.Release(action);
                held = false;
            } else if (!held && dice < 2) {
                session.Press(action);
                ++m_presses;
                held = true;
                if (dice == 0) { // a tap, let go before the frame closes
                    session.Release(action);
                    held = false;
                }
            }
        }
    }
    [[nodiscard]] int Presses() const { return m_presses; }

private:
    std::mt19937_64 m_random;
    bool m_held[2] = {false, false};
    int m_presses = 0;
};

std::vector<std::uint8_t> Signed(const Packet& packet, const std::string& with = code)
{
    return Encode(packet, PacketKey(with));
}

} // namespace

class TstSession : public QObject
{
    Q_OBJECT

private slots:
    void gatheredInputs_data()
    {
        // Steps: 'P' press push, 'R' release push, 'T' press turn, '|' a frame closes.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<int>>("frames");
        const int push = HeldBit(Action::accelerate);
        const int pushed = push | PressedBit(Action::accelerate);
        const int turned = HeldBit(Action::turn) | PressedBit(Action::turn);
        QTest::newRow("held over frames") << "P|||" << QList<int>{pushed, push, push};
        QTest::newRow("a tap shorter than a frame acts once")
            << "PR||" << QList<int>{PressedBit(Action::accelerate), 0};
        QTest::newRow("let go and pressed within a frame is still held")
            << "P|RP|" << QList<int>{pushed, push};
        QTest::newRow("pressed again after a frame up is a new press")
            << "P|R|P|" << QList<int>{pushed, 0, pushed};
        QTest::newRow("both actions") << "PT|R|" << QList<int>{pushed | turned, turned & 0x02};
    }
    void gatheredInputs()
    {
        QFETCH(QString, steps);
        QFETCH(QList<int>, frames);
        InputGatherer gatherer;
        QList<int> taken;
        for (const QChar step : steps) {
            switch (step.toLatin1()) {
            case 'P':
                gatherer.Press(Action::accelerate);
                break;
            case 'R':
                gatherer.Release(Action::accelerate);
                break;
            case 'T':
                gatherer.Press(Action::turn);
                break;
            default:
                taken << gatherer.Take();
            }
        }
        QCOMPARE(taken, frames);
    }

    void sameMatchOnBothSides_data()
    {
        QTest::addColumn<LinkFaults>("faults");
        QTest::addColumn<bool>("rollsBack");
        QTest::newRow("perfect line") << LinkFaults{} << false;
        QTest::newRow("LAN, 1 ms") << LinkFaults{1 * ms} << false;
        QTest::newRow("100 ms round trip, 20 ms jitter, 5 % lost, 2 % reordered")
            << LinkFaults{50 * ms, 20 * ms, 0.05, 0.0, 0.02} << true;
        QTest::newRow("300 ms round trip, 10 % lost, 5 % doubled")
            << LinkFaults{150 * ms, 20 * ms, 0.10, 0.05, 0.02} << true;
    }
    void sameMatchOnBothSides()
    {
        QFETCH(LinkFaults, faults);
        QFETCH(bool, rollsBack);
        Pair pair(faults);
        Player red(11);
        Player blue(22);
        Seen host_seen;
        Seen joiner_seen;
        constexpr std::int64_t played_us = 20'000 * ms;
        for (std::int64_t t = 0; t < played_us; t += step_us) {
            pair.Step();
            if (!pair.BothPlaying()) {
                continue;
            }
            red.Play(*pair.host->GetSession(), pair.clock.NowUs());
            blue.Play(*pair.joiner->GetSession(), pair.clock.NowUs());
            Record(host_seen, *pair.host->GetSession());
            Record(joiner_seen, *pair.joiner->GetSession());
        }
        QVERIFY(pair.BothPlaying());
        const Session& host = *pair.host->GetSession();
        const Session& joiner = *pair.joiner->GetSession();
        QCOMPARE(host.GetState(), Session::State::playing);
        QCOMPARE(joiner.GetState(), Session::State::playing);
        QVERIFY(!host.GetDesync() && !joiner.GetDesync());

        // The two ends saw the same state at every frame both confirmed, to the last.
        int common = 0;
        std::uint32_t last_common = 0;
        for (const auto& [frame, hash] : host_seen) {
            const auto other = joiner_seen.find(frame);
            if (other != joiner_seen.end()) {
                QCOMPARE(other->second, hash);
                ++common;
                last_common = frame;
            }
        }
        QVERIFY2(common > 50, qPrintable(QString::number(common)));
        QVERIFY(last_common + 2 * frames_per_second > host.GetConfirmedFrame());
        // And that is the state of the match played straight from the inputs, no guessing.
        QCOMPARE(Replayed(*pair.host->GetSetup(), host), host.GetConfirmed().Hash());
        QCOMPARE(Replayed(*pair.joiner->GetSetup(), joiner), joiner.GetConfirmed().Hash());
        // Most of the time was played, whatever the line.
        QVERIFY(host.GetFrame() > played_us / (frame_ms * ms) * 3 / 4);
        QCOMPARE(host.GetStats().rollbacks > 0, rollsBack);
        QCOMPARE(joiner.GetStats().rollbacks > 0, rollsBack);
        QVERIFY(host.GetStats().longest_rollback <= SessionSettings().max_prediction);
        QVERIFY(host.GetStats().round_trip_us >= 2 * faults.delay_us - 2 * faults.jitter_us);

        // Paused and settled, a side that has every input up to its frame shows the confirmed
        // match: the rollbacks put right every wrong guess.
        pair.host->GetSession()->TogglePause();
        pair.Run(3000 * ms);
        int settled = 0;
        for (const Session* side : {&host, &joiner}) {
            QVERIFY(side->IsPaused());
            if (side->GetConfirmedFrame() == side->GetFrame()) {
                QCOMPARE(side->GetMatch().Hash(), side->GetConfirmed().Hash());
                ++settled;
            }
        }
        QVERIFY(settled > 0);
    }

    void inputDelayFollowsTheRoundTrip_data()
    {
        QTest::addColumn<int>("roundTripMs");
        QTest::addColumn<int>("deviationMs");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("next");
        QTest::newRow("LAN: the least") << 1 << 0 << 2 << 2;
        QTest::newRow("100 ms: the guesses cover it") << 100 << 10 << 2 << 2;
        QTest::newRow("300 ms: up at once") << 300 << 10 << 2 << 5;
        QTest::newRow("300 ms: there") << 300 << 10 << 5 << 5;
        QTest::newRow("jitter counts") << 300 << 40 << 5 << 8;
        QTest::newRow("400 ms, 15 ms jitter") << 400 << 15 << 2 << 8;
        QTest::newRow("a second: no further than the most") << 1000 << 0 << 8 << 8;
        QTest::newRow("down, one frame at a time") << 256 << 0 << 6 << 5;
        QTest::newRow("less than half a frame under: stays") << 276 << 0 << 4 << 4;
        QTest::newRow("more than half a frame under: down") << 256 << 0 << 4 << 3;
        QTest::newRow("back on a good line") << 20 << 2 << 3 << 2;
    }
    void inputDelayFollowsTheRoundTrip()
    {
        QFETCH(int, roundTripMs);
        QFETCH(int, deviationMs);
        QFETCH(int, current);
        QFETCH(int, next);
        const SessionSettings settings;
        const double needed =
            InputDelayNeeded(roundTripMs * ms, deviationMs * ms, settings.max_prediction);
        QCOMPARE(int(NextInputDelay(std::uint32_t(current), needed, settings.input_delay,
                                    settings.longest_input_delay)),
                 next);
    }

    void inputDelayChangesLoseNoPress()
    {
        // A good line, then 200 ms each way for half a minute, then a good line again, and
        // shorter swings after: the delay grows at once and shrinks back a frame at a time,
        // while presses come at random.
        SessionSettings settings;
        settings.last_frame = 160 * frames_per_second;
        Pair pair(LinkFaults{10 * ms}, 3, TwoBalls(), code, settings);
        Tapper red(5);
        Tapper blue(6);
        const auto played = [&](std::int64_t us) {
            for (std::int64_t t = 0; t < us; t += step_us) {
                const std::uint32_t host_frame =
                    pair.host->GetSession() ? pair.host->GetSession()->GetFrame() : 0;
                const std::uint32_t joiner_frame =
                    pair.joiner->GetSession() ? pair.joiner->GetSession()->GetFrame() : 0;
                pair.Step();
                if (!pair.BothPlaying()) {
                    continue;
                }
                // Only the frames whose presses still reach the match before its end.
                const std::uint32_t last_pressed =
                    settings.last_frame - settings.longest_input_delay - 1;
                Session& host = *pair.host->GetSession();
                Session& joiner = *pair.joiner->GetSession();
                if (host.GetFrame() != host_frame && host.GetFrame() < last_pressed) {
                    red.Play(host);
                }
                if (joiner.GetFrame() != joiner_frame && joiner.GetFrame() < last_pressed) {
                    blue.Play(joiner);
                }
            }
        };
        played(20'000 * ms);
        QVERIFY(pair.BothPlaying());
        const Session& host = *pair.host->GetSession();
        const Session& joiner = *pair.joiner->GetSession();
        QCOMPARE(host.GetInputDelay(), settings.input_delay);
        pair.line.SetFaults(LinkFaults{200 * ms, 20 * ms, 0.05, 0.0, 0.02});
        played(15'000 * ms);
        QVERIFY(host.GetInputDelay() >= 6);
        QVERIFY(joiner.GetInputDelay() >= 6);
        // Once the delay fits the line, no frame waits for the other side.
        const std::int64_t host_stalled = host.GetStats().stalled_frames;
        const std::int64_t joiner_stalled = joiner.GetStats().stalled_frames;
        played(15'000 * ms);
        QCOMPARE(host.GetStats().stalled_frames, host_stalled);
        QCOMPARE(joiner.GetStats().stalled_frames, joiner_stalled);
        pair.line.SetFaults(LinkFaults{10 * ms});
        played(45'000 * ms);
        QCOMPARE(host.GetInputDelay(), settings.input_delay);
        QCOMPARE(joiner.GetInputDelay(), settings.input_delay);
        QVERIFY(host.GetStats().input_delay_changes >= 5);
        // And again, for more changes while keys come and go.
        for (int i = 0; i != 3; ++i) {
            pair.line.SetFaults(LinkFaults{200 * ms, 20 * ms});
            played(8'000 * ms);
            pair.line.SetFaults(LinkFaults{10 * ms});
            played(12'000 * ms);
        }
        played(10'000 * ms);
        QVERIFY(host.GetStats().input_delay_changes >= 20);

        // The whole match played and settled alike on both sides...
        QVERIFY(host.IsSettled() && joiner.IsSettled());
        QVERIFY(!host.GetDesync() && !joiner.GetDesync());
        QCOMPARE(host.GetConfirmed().Hash(), joiner.GetConfirmed().Hash());
        QCOMPARE(Replayed(TwoBalls(), host), host.GetConfirmed().Hash());
        // ...with every press made acting once: none lost to a shorter delay, none doubled by
        // a longer one.
        int red_presses = 0;
        int blue_presses = 0;
        for (const auto& [red_input, blue_input] : host.GetInputs()) {
            for (const Action action : {Action::accelerate, Action::turn}) {
                red_presses += (red_input & PressedBit(action)) != 0 ? 1 : 0;
                blue_presses += (blue_input & PressedBit(action)) != 0 ? 1 : 0;
            }
        }
        QVERIFY(red.Presses() > 500);
        QCOMPARE(red_presses, red.Presses());
        QCOMPARE(blue_presses, blue.Presses());
    }

    void framesKeepRealTime_data()
    {
        QTest::addColumn<LinkFaults>("faults");
        QTest::newRow("100 ms round trip, 20 ms jitter, 5 % lost, 2 % reordered")
            << LinkFaults{50 * ms, 20 * ms, 0.05, 0.0, 0.02};
        QTest::newRow("LAN, 1 ms") << LinkFaults{1 * ms};
        QTest::newRow("400 ms round trip, 20 ms jitter") << LinkFaults{200 * ms, 20 * ms};
    }
    void framesKeepRealTime()
    {
        // Jitter makes each side think now and then that it runs ahead; if both slow down for
        // it, the match runs slow. Once started, each side must play its 50 frames a second and
        // stay within a frame or two of the other.
        QFETCH(LinkFaults, faults);
        Pair pair(faults);
        pair.Run(10'000 * ms);
        QVERIFY(pair.BothPlaying());
        const Session& host = *pair.host->GetSession();
        const Session& joiner = *pair.joiner->GetSession();
        const std::uint32_t host_frame = host.GetFrame();
        const std::uint32_t joiner_frame = joiner.GetFrame();
        const std::int64_t host_stalled = host.GetStats().stalled_frames;
        const std::int64_t joiner_stalled = joiner.GetStats().stalled_frames;
        constexpr std::int64_t seconds = 50;
        pair.Run(seconds * 1000 * ms);
        // Not a frame lost to stretching, bar the half frame the two may sit apart.
        constexpr std::uint32_t due = seconds * frames_per_second;
        QVERIFY2(host.GetFrame() - host_frame >= due - 1,
                 qPrintable(QString("%1 of %2").arg(host.GetFrame() - host_frame).arg(due)));
        QVERIFY2(joiner.GetFrame() - joiner_frame >= due - 1,
                 qPrintable(QString("%1 of %2").arg(joiner.GetFrame() - joiner_frame).arg(due)));
        QVERIFY(std::abs(std::int64_t{host.GetFrame()} - std::int64_t{joiner.GetFrame()}) <= 2);
        QCOMPARE(host.GetStats().stalled_frames, host_stalled);
        QCOMPARE(joiner.GetStats().stalled_frames, joiner_stalled);
    }

    void timeSyncStretchesOnlyTheSideAhead_data()
    {
        QTest::addColumn<double>("ahead");
        QTest::addColumn<double>("jitter");
        QTest::newRow("in step, a frame of jitter") << 0.0 << 1.0;
        QTest::newRow("in step, two frames of jitter") << 0.0 << 2.0;
        QTest::newRow("3 frames ahead") << 3.0 << 1.0;
        QTest::newRow("10 frames ahead, no jitter") << 10.0 << 0.0;
        QTest::newRow("3 frames behind") << -3.0 << 1.0;
    }
    void timeSyncStretchesOnlyTheSideAhead()
    {
        // A side AHEAD frames ahead of the other hears of it every other frame, each report
        // off by up to JITTER frames, for a minute: it gives back what it is ahead, once.
        QFETCH(double, ahead);
        QFETCH(double, jitter);
        TimeSync sync;
        std::mt19937_64 random(9);
        std::uniform_real_distribution<double> noise(-jitter, jitter);
        double advantage = ahead;
        std::int64_t stretched_us = 0;
        for (int frame = 0; frame != frames_per_minute; ++frame) {
            if (frame % 2 == 0) {
                sync.Heard(frame + advantage + noise(random), frame, 0.0);
            }
            const std::int64_t stretch = sync.Stretch();
            QVERIFY(stretch <= frame_ms * ms / 10); // never a visible jump
            stretched_us += stretch;
            advantage -= double(stretch) / (frame_ms * ms);
        }
        // Back in step, having given back no more than it was ahead.
        const double given_back = double(stretched_us) / (frame_ms * ms);
        QVERIFY2(given_back <= std::max(ahead, 0.0) + 0.3, qPrintable(QString::number(given_back)));
        QVERIFY2(std::abs(advantage) < 0.6 || ahead < 0, qPrintable(QString::number(advantage)));
    }

    void partedStatesAreFound()
    {
        PartedPair pair(OnlineMatch(TwoBalls()), 30 * ms);
        Session& host = pair.host;
        Session& joiner = pair.joiner;
        pair.RunUntil(step_us, [&] { return host.GetDesync() && joiner.GetDesync(); });
        QVERIFY(host.GetDesync() && joiner.GetDesync());
        const std::uint32_t interval = SessionSettings().checksum_interval;
        QCOMPARE(host.GetDesync()->frame, interval);
        QCOMPARE(joiner.GetDesync()->frame, interval);
        QCOMPARE(host.GetDesync()->local_hash, joiner.GetDesync()->remote_hash);
        QCOMPARE(host.GetDesync()->remote_hash, joiner.GetDesync()->local_hash);
        QCOMPARE(host.GetState(), Session::State::desync);
        // Nothing plays on after the mismatch.
        const std::uint32_t frame = host.GetFrame();
        pair.clock.Advance(1000 * ms);
        host.Update();
        QCOMPARE(host.GetFrame(), frame);
    }

    void badPacketsAreDroppedAndCounted()
    {
        Pair pair(LinkFaults{5 * ms});
        pair.Run(2000 * ms);
        QVERIFY(pair.BothPlaying());
        const SessionStats before = pair.host->GetStats();
        const auto& from_joiner = pair.line.SentBy(1);
        const std::vector<std::uint8_t> recorded = from_joiner.at(from_joiner.size() / 2);
        std::mt19937_64 random(5);
        for (int i = 0; i != 3; ++i) {
            std::vector<std::uint8_t> garbage(40);
            for (auto& byte : garbage) {
                byte = static_cast<std::uint8_t>(random());
            }
            pair.line.Inject(0, garbage);
        }
        pair.line.Inject(0, std::vector<std::uint8_t>(recorded.begin(), recorded.end() - 5));
        pair.line.Inject(0, recorded);
        Frames frames;
        frames.frame = pair.host->GetSession()->GetFrame();
        frames.first = frames.frame;
        frames.inputs = {0xf};
        pair.line.Inject(0,
                         Signed(Packet{pair.host->GetSession() ? 12345U : 0U, 1'000'000, frames}));
        pair.line.Inject(0, Signed(Packet{0, 1, frames}, "ZZZZZZZZ"));
        pair.Run(2000 * ms);

        const SessionStats after = pair.host->GetStats();
        QCOMPARE(after.Dropped(Drop::malformed) - before.Dropped(Drop::malformed), 3);
        QCOMPARE(after.Dropped(Drop::forged) - before.Dropped(Drop::forged), 2);
        QCOMPARE(after.Dropped(Drop::replayed) - before.Dropped(Drop::replayed), 1);
        QCOMPARE(after.Dropped(Drop::wrong_session) - before.Dropped(Drop::wrong_session), 1);
        // The match went on as if nothing had come.
        QVERIFY(pair.BothPlaying());
        QCOMPARE(pair.host->GetSession()->GetState(), Session::State::playing);
        QVERIFY(!pair.host->GetSession()->GetDesync());
        QVERIFY(pair.host->GetSession()->GetFrame() > 3 * frames_per_second);
        QCOMPARE(Replayed(TwoBalls(), *pair.host->GetSession()),
                 pair.host->GetSession()->GetConfirmed().Hash());
    }

    void mismatchedHelloIsRefused_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("model");
        QTest::addColumn<Refusal::Kind>("kind");
        QTest::addColumn<RefuseReason>("reason");
        QTest::newRow("another protocol") << protocol_version + 1 << int(model_version)
                                          << Refusal::Kind::our_protocol << RefuseReason::protocol;
        QTest::newRow("another model") << int(protocol_version) << int(model_version) + 1
                                       << Refusal::Kind::our_model << RefuseReason::model;
    }
    void mismatchedHelloIsRefused()
    {
        QFETCH(int, protocol);
        QFETCH(int, model);
        QFETCH(Refusal::Kind, kind);
        QFETCH(RefuseReason, reason);
        FakeClock clock;
        LossyLine line(clock, {}, 1);
        auto host = Connection::Host(line.End(0), clock, code, "Red", TwoBalls());
        line.Inject(0, Signed(Packet{0, 1,
                                     Hello{static_cast<std::uint16_t>(protocol),
                                           static_cast<std::uint32_t>(model), 7, "Old"}}));
        clock.Advance(step_us);
        host->Update();
        QCOMPARE(host->GetPhase(), Connection::Phase::refused);
        QCOMPARE(host->GetRefusal()->kind, kind);
        QCOMPARE(int(host->GetRefusal()->their_protocol), protocol);
        QCOMPARE(int(host->GetRefusal()->their_model), model);
        // The joiner is told why, in a packet it can read.
        const Decoded told = Decode(line.SentBy(0).back(), PacketKey(code));
        QVERIFY(told.packet);
        QCOMPARE(std::get<Refuse>(told.packet->body).reason, reason);
        QCOMPARE(std::get<Refuse>(told.packet->body).protocol, protocol_version);
    }

    void refusalReachesTheJoiner()
    {
        FakeClock clock;
        LossyLine line(clock, {}, 1);
        auto joiner = Connection::Join(line.End(1), clock, code, "Blue");
        joiner->Update();
        line.Inject(1, Signed(Packet{0, 1, Refuse{RefuseReason::model, 1, 99}}));
        clock.Advance(step_us);
        joiner->Update();
        QCOMPARE(joiner->GetPhase(), Connection::Phase::refused);
        QCOMPARE(joiner->GetRefusal()->kind, Refusal::Kind::their_model);
        QCOMPARE(int(joiner->GetRefusal()->their_model), 99);
        QVERIFY(Describe(*joiner->GetRefusal(), "::1").find("model 99") != std::string::npos);
    }

    void anotherArenaIsRefused()
    {
        // A host whose model builds another starting match than the joiner's from its arena.
        FakeClock clock;
        LossyLine line(clock, {}, 1);
        auto joiner = Connection::Join(line.End(1), clock, code, "Blue");
        joiner->Update();
        const Decoded hello = Decode(line.SentBy(1).back(), PacketKey(code));
        QVERIFY(hello.packet);
        Welcome welcome;
        welcome.nonce = std::get<Hello>(hello.packet->body).nonce;
        welcome.protocol = protocol_version;
        welcome.model = model_version;
        welcome.arena = TwoBalls().arena;
        welcome.start_hash = OnlineMatch(TwoBalls()).Hash() + 1;
        line.Inject(1, Signed(Packet{77, 1, welcome}));
        clock.Advance(step_us);
        joiner->Update();
        QCOMPARE(joiner->GetPhase(), Connection::Phase::refused);
        QCOMPARE(joiner->GetRefusal()->kind, Refusal::Kind::our_arena);
        const Decoded told = Decode(line.SentBy(1).back(), PacketKey(code));
        QVERIFY(told.packet);
        QCOMPARE(told.packet->session, 77U);
        QCOMPARE(std::get<Refuse>(told.packet->body).reason, RefuseReason::arena);
    }

    void wrongJoinCodeGetsNoAnswer()
    {
        Pair pair(LinkFaults{5 * ms}, 1, TwoBalls(), "ZZZZZZZZ");
        pair.Run(Connection::no_answer_after_us - 100 * ms);
        QCOMPARE(pair.joiner->GetPhase(), Connection::Phase::connecting);
        pair.Run(200 * ms);
        QCOMPARE(pair.joiner->GetPhase(), Connection::Phase::refused);
        QCOMPARE(pair.joiner->GetRefusal()->kind, Refusal::Kind::no_answer);
        QCOMPARE(pair.host->GetPhase(), Connection::Phase::connecting);
        QVERIFY(pair.host->GetStats().Dropped(Drop::forged) >= 10);
    }

    void silenceIsWaitingThenLost()
    {
        Pair pair(LinkFaults{10 * ms});
        pair.Run(2000 * ms);
        QVERIFY(pair.BothPlaying());
        pair.line.Cut();
        const Session& host = *pair.host->GetSession();
        const Session& joiner = *pair.joiner->GetSession();
        pair.Run(400 * ms);
        QCOMPARE(host.GetState(), Session::State::playing);
        pair.Run(200 * ms);
        QCOMPARE(host.GetState(), Session::State::waiting);
        QCOMPARE(joiner.GetState(), Session::State::waiting);
        // Played on no further than the guess may go.
        const std::uint32_t frame = host.GetFrame();
        pair.Run(4000 * ms);
        QCOMPARE(host.GetFrame(), frame);
        QVERIFY(host.GetStats().stalled_frames > 3 * frames_per_second);
        QCOMPARE(host.GetState(), Session::State::waiting);
        pair.Run(600 * ms);
        QCOMPARE(host.GetState(), Session::State::lost);
        QCOMPARE(joiner.GetState(), Session::State::lost);
    }

    void eitherSidePausesBoth()
    {
        Pair pair(LinkFaults{30 * ms});
        pair.Run(1000 * ms);
        QVERIFY(pair.BothPlaying());
        Session& host = *pair.host->GetSession();
        Session& joiner = *pair.joiner->GetSession();
        joiner.TogglePause();
        pair.Run(200 * ms);
        QVERIFY(host.IsPaused() && joiner.IsPaused());
        QCOMPARE(host.GetState(), Session::State::paused);
        const std::uint32_t host_frame = host.GetFrame();
        const std::uint32_t joiner_frame = joiner.GetFrame();
        pair.Run(3000 * ms);
        QCOMPARE(host.GetFrame(), host_frame);
        QCOMPARE(joiner.GetFrame(), joiner_frame);
        // A long pause is no silence.
        QCOMPARE(joiner.GetState(), Session::State::paused);
        host.TogglePause();
        pair.Run(500 * ms);
        QVERIFY(!host.IsPaused() && !joiner.IsPaused());
        QVERIFY(host.GetFrame() > host_frame + 10);
        QVERIFY(joiner.GetFrame() > joiner_frame + 10);
    }

    void leavingIsSaid()
    {
        Pair pair(LinkFaults{10 * ms});
        pair.Run(1000 * ms);
        QVERIFY(pair.BothPlaying());
        pair.host->GetSession()->Leave();
        pair.Run(100 * ms);
        QCOMPARE(pair.joiner->GetSession()->GetState(), Session::State::left);
    }
};

QTEST_GUILESS_MAIN(TstSession)
#include "tst_session.moc"
