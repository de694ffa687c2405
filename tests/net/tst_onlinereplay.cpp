// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The replays of online matches: both ends of a match in one process, over a line that delays,
// drops and reorders, record the confirmed frames. They keep the same replay of a match played
// to its end, and a match cut short (the line gone, the other side left, the states parted)
// still gives a replay that loads and plays to its recorded end.

#include "arena.h"
#include "confirmedplay.h"
#include "connection.h"
#include "frame.h"
#include "lossylink.h"
#include "replaycodec.h"
#include "replayplayer.h"
#include "session.h"

#include <QTest>
#include <algorithm>
#include <deque>
#include <iterator>
#include <random>

using namespace tamo::qbbl;
using namespace tamo::qbbl::net;
using namespace tamo::qbbl::net::test;

Q_DECLARE_METATYPE(tamo::qbbl::net::test::LinkFaults)

namespace {

constexpr std::int64_t ms = 1000;
constexpr std::int64_t step_us = 2 * ms;
const std::string code = "7KQ2M9XD";

// Low friction and two balls, so that random pushing scores; the first to 3 goals wins.
MatchSetup FirstToThree()
{
    MatchSetup setup;
    setup.arena = DefaultArena();
    setup.arena.n_balls = BallCount::two;
    setup.arena.friction = low_friction;
    setup.rule = {MatchRule::Kind::goals, 3};
    setup.seed = 77;
    return setup;
}

// A person who changes what they hold every so often, at random.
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
        roll(m_random) < 7 ? session.Press(Action::accelerate)
                           : session.Release(Action::accelerate);
        roll(m_random) < 3 ? session.Press(Action::turn) : session.Release(Action::turn);
    }

private:
    std::mt19937_64 m_random;
    std::int64_t m_next_change = 0;
};

// Host and joiner on one line, each recording what it confirmed, as the match window does.
struct Pair
{
    FakeClock clock;
    LossyLine line;
    std::unique_ptr<Connection> host;
    std::unique_ptr<Connection> joiner;
    std::optional<ConfirmedPlay> host_play;
    std::optional<ConfirmedPlay> joiner_play;
    Player red{11};
    Player blue{22};

    explicit Pair(LinkFaults faults, const MatchSetup& setup = FirstToThree())
        : line(clock, faults, 3), host(Connection::Host(line.End(0), clock, code, "Red", setup)),
          joiner(Connection::Join(line.End(1), clock, code, "Blue"))
    {
    }

    void Step()
    {
        clock.Advance(step_us);
        host->Update();
        joiner->Update();
        for (auto [connection, play, player] :
             {std::tuple{host.get(), &host_play, &red}, {joiner.get(), &joiner_play, &blue}}) {
            Session* session = connection->GetSession();
            if (session == nullptr) {
                continue;
            }
            if (!*play) {
                play->emplace(OnlineReplaySetup(*connection->GetSetup(), {"Red", "Blue"}, 0));
            }
            player->Play(*session, clock.NowUs());
            (*play)->CatchUp(session->GetInputs());
        }
    }
    void RunWhile(const std::function<bool()>& going, std::int64_t at_most_us)
    {
        for (std::int64_t t = 0; t < at_most_us && going(); t += step_us) {
            Step();
        }
    }
    [[nodiscard]] bool BothDone() const
    {
        return host_play && joiner_play && host_play->IsDone() && joiner_play->IsDone();
    }
};

// The match played straight from SESSION's first FRAMES confirmed inputs.
std::uint64_t PlayedTo(const MatchSetup& setup, const Session& session, std::int64_t frames)
{
    Match match = OnlineMatch(setup);
    FrameInput red = no_input;
    FrameInput blue = no_input;
    const auto& inputs = session.GetInputs();
    for (std::int64_t frame = 0; frame != frames; ++frame) {
        const auto [next_red, next_blue] = inputs.at(static_cast<std::size_t>(frame));
        ApplyInput(match, 0, red, next_red);
        ApplyInput(match, 1, blue, next_blue);
        match.Frame();
        red = next_red;
        blue = next_blue;
    }
    return match.Hash();
}

// REPLAY survives its file format and plays to its recorded end, FRAMES long.
void CheckLoads(const Replay& replay, std::size_t frames)
{
    const DecodedReplay decoded = DecodeReplay(EncodeReplay(replay));
    QVERIFY(decoded.replay);
    QCOMPARE(*decoded.replay, replay);
    QCOMPARE(replay.summary.frames, static_cast<std::int64_t>(frames));
    ReplayPlayer player(*decoded.replay);
    QVERIFY(player.ReachesRecordedEnd());
    while (player.Step()) {
    }
    QCOMPARE(player.GetMatch().Hash(), replay.summary.hash);
}

} // namespace

class TstOnlineReplay : public QObject
{
    Q_OBJECT

private slots:
    void bothSidesKeepTheSameReplay_data()
    {
        QTest::addColumn<LinkFaults>("faults");
        QTest::newRow("perfect line") << LinkFaults{};
        QTest::newRow("100 ms round trip, 20 ms jitter, 5 % lost, 2 % reordered")
            << LinkFaults{50 * ms, 20 * ms, 0.05, 0.0, 0.02};
        QTest::newRow("300 ms round trip, 10 % lost, 5 % doubled")
            << LinkFaults{150 * ms, 20 * ms, 0.10, 0.05, 0.02};
    }
    void bothSidesKeepTheSameReplay()
    {
        QFETCH(LinkFaults, faults);
        Pair pair(faults);
        pair.RunWhile([&pair] { return !pair.BothDone(); }, 300'000 * ms);
        QVERIFY(pair.BothDone());
        const Replay& host = pair.host_play->GetReplay();
        const Replay& joiner = pair.joiner_play->GetReplay();
        // Only confirmed frames went in, though the sides guessed and rolled back on the way.
        QVERIFY(faults.delay_us == 0 || pair.host->GetSession()->GetStats().rollbacks > 0);
        QCOMPARE(host.setup, joiner.setup);
        QCOMPARE(host.steps, joiner.steps);
        QCOMPARE(host.summary, joiner.summary);
        QVERIFY(std::max(host.summary.score.first, host.summary.score.second) == 3);
        // The end the sessions confirmed, to the frame the match ended in: the frames confirmed
        // after it may still carry presses, which a match over takes in (not in the replay).
        QCOMPARE(host.summary.hash,
                 PlayedTo(FirstToThree(), *pair.host->GetSession(), host.summary.frames));
        QCOMPARE(joiner.summary.hash,
                 PlayedTo(FirstToThree(), *pair.joiner->GetSession(), joiner.summary.frames));
        CheckLoads(host, pair.host_play->GetFrames());
    }

    void aMatchCutShortKeepsItsReplay_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("connection lost") << "lost";
        QTest::newRow("the other left") << "left";
    }
    void aMatchCutShortKeepsItsReplay()
    {
        QFETCH(QString, ending);
        MatchSetup endless = FirstToThree();
        endless.rule = MatchRule();
        Pair pair(LinkFaults{50 * ms, 20 * ms, 0.05, 0.0, 0.02}, endless);
        pair.RunWhile([] { return true; }, 10'000 * ms);
        QVERIFY(pair.host_play && pair.joiner_play);
        if (ending == QLatin1String("lost")) {
            pair.line.Cut();
        } else {
            pair.joiner->GetSession()->Leave();
        }
        pair.RunWhile(
            [&pair] {
                return pair.host->GetSession()->GetState() != Session::State::lost &&
                       pair.host->GetSession()->GetState() != Session::State::left;
            },
            10'000 * ms);
        for (auto [session, play] : {std::pair{pair.host->GetSession(), &*pair.host_play},
                                     {pair.joiner->GetSession(), &*pair.joiner_play}}) {
            QCOMPARE(play->GetFrames(), session->GetInputs().size());
            QVERIFY(play->GetFrames() > 8 * frames_per_second);
            QCOMPARE(play->GetReplay().summary.hash, session->GetConfirmed().Hash());
            CheckLoads(play->GetReplay(), play->GetFrames());
        }
        // Each side kept what it had confirmed: the shorter one is where the longer one was.
        const Replay& host = pair.host_play->GetReplay();
        const Replay& joiner = pair.joiner_play->GetReplay();
        const Replay& shorter = host.summary.frames <= joiner.summary.frames ? host : joiner;
        const Replay& longer = &shorter == &host ? joiner : host;
        std::vector<ReplayStep> longer_start;
        std::copy_if(
            longer.steps.begin(), longer.steps.end(), std::back_inserter(longer_start),
            [&shorter](const ReplayStep& step) { return step.frame < shorter.summary.frames; });
        QCOMPARE(longer_start, shorter.steps);
        ReplayPlayer longer_player(longer);
        longer_player.Seek(shorter.summary.frames);
        QCOMPARE(longer_player.GetMatch().Hash(), shorter.summary.hash);
    }

    void aMismatchKeepsItsReplay()
    {
        PartedPair pair(OnlineMatch(FirstToThree()), 30 * ms);
        const Session& joiner = pair.joiner;
        pair.RunUntil(step_us, [&] { return joiner.GetDesync().has_value(); });
        QVERIFY(joiner.GetDesync());
        ConfirmedPlay play(OnlineReplaySetup(FirstToThree(), {"Red", "Blue"}, 0));
        play.CatchUp(joiner.GetInputs());
        QVERIFY(play.GetFrames() >= SessionSettings().checksum_interval);
        CheckLoads(play.GetReplay(), play.GetFrames());
    }
};

QTEST_GUILESS_MAIN(TstOnlineReplay)
#include "tst_onlinereplay.moc"
