// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one side of an online match hears: the frames both sides confirmed, each once. A scene
// by hand: red, this side's player, drifts into the left wall; blue drifts towards the right
// wall, but the other player pushes it away in time, which this side learns only frames later.
// Until then it shows blue bouncing off the wall, a guess the rollback takes back. And the goal
// that ends a match is heard with the final whistle, once.

#include "arena.h"
#include "confirmedplay.h"
#include "frame.h"
#include "game.h"
#include "keyrepeat.h"
#include "link.h"
#include "match.h"
#include "matchsounds.h"
#include "packet.h"
#include "session.h"
#include "sprite.h"

#include <QTest>
#include <algorithm>
#include <map>
#include <vector>

using namespace tamo::qbbl;
using namespace tamo::qbbl::net;

namespace {

class TestClock final : public Clock
{
public:
    [[nodiscard]] std::int64_t NowUs() const override { return m_now; }
    void Advance(std::int64_t us) { m_now += us; }

private:
    std::int64_t m_now = 0;
};

constexpr std::int64_t frame_us = std::int64_t{frame_ms} * us_per_ms;
// Where the discs start from their walls, and how fast they drift towards them.
constexpr double red_gap = 2.0;
constexpr double blue_gap = 3.0;
constexpr double drift = 0.5;
// The frame whose input has blue's push, the first after the input delay.
constexpr std::uint32_t blue_push_frame = 2;

Match Scene()
{
    ArenaSettings settings = DefaultArena();
    settings.friction = no_friction;
    std::vector<SpritePlayer> players = CreatePlayers(settings);
    players[0].m_x = red_gap;
    players[0].SetSpeed(-drift, 0);
    // Blue faces left: a push turns its drift around.
    players[1].m_x = settings.screen_width - players[1].m_size - blue_gap;
    players[1].SetSpeed(drift, 0);
    const std::vector<SpriteBall> balls{SpriteBall(settings.screen_width / 2.0, 20, 32, 0, 255, 0)};
    return Match(Game(settings, players, balls, CreateObstacles(settings)),
                 Pilots{std::nullopt, std::nullopt}, 1);
}

// The frames with a wall's sound in them.
std::vector<std::uint32_t> WallFrames(const std::map<std::uint32_t, std::vector<SoundCue>>& cues)
{
    std::vector<std::uint32_t> frames;
    for (const auto& [frame, heard] : cues) {
        for (const SoundCue& cue : heard) {
            if (cue.effect == Effect::wall) {
                frames.push_back(frame);
            }
        }
    }
    return frames;
}

} // namespace

class TestOnlineSounds : public QObject
{
    Q_OBJECT

private slots:
    void onlyConfirmedFramesAreHeard()
    {
        TestClock clock;
        Session session(Scene(), 0, true, clock, [](PacketBody) {});
        // This side plays on, guessing that blue does nothing, as far as it may guess.
        std::map<std::uint32_t, std::vector<SoundCue>> shown;
        const std::uint32_t guessed =
            SessionSettings().input_delay + SessionSettings().max_prediction;
        for (int i = 0; i != 2 * static_cast<int>(guessed); ++i) {
            const std::uint32_t before = session.GetFrame();
            session.Update();
            if (session.GetFrame() != before) {
                shown[session.GetFrame() - 1] = CuesOfFrame(session.GetMatch());
            }
            clock.Advance(frame_us);
        }
        QCOMPARE(session.GetFrame(), guessed);
        // Both walls rang on the frames shown on the guess.
        QCOMPARE(WallFrames(shown).size(), std::size_t{2});

        // Then the other side's inputs come: a push on its first frame, nothing after.
        Frames frames;
        frames.frame = guessed;
        frames.first = blue_push_frame;
        frames.inputs.assign(guessed - blue_push_frame, no_input);
        frames.inputs.front() = HeldBit(Action::accelerate) | PressedBit(Action::accelerate);
        session.Receive(Packet{1, 1, frames}, 0);
        QCOMPARE(session.GetConfirmedFrame(), guessed);
        QCOMPARE(session.GetStats().rollbacks, 1);
        // Every frame from the push on was played again, red's bounce among them.
        QCOMPARE(session.GetStats().longest_rollback,
                 static_cast<std::int64_t>(guessed - blue_push_frame));
        const std::uint32_t red_bounce = WallFrames(shown).front();
        QVERIFY(red_bounce >= blue_push_frame);

        // What is heard: red's bounce once, at its frame; blue's, which never was, not at all.
        std::map<std::uint32_t, std::vector<SoundCue>> heard;
        ConfirmedPlay play(Scene(), OnlineReplaySetup(MatchSetup(), {}, 0));
        play.CatchUp(session.GetInputs(), [&heard, &play](const Match& match) {
            heard[static_cast<std::uint32_t>(play.GetFrames())] = CuesOfFrame(match);
        });
        QCOMPARE(WallFrames(heard), std::vector<std::uint32_t>{red_bounce + 1});
        QCOMPARE(play.GetMatch().Hash(), session.GetConfirmed().Hash());
    }

    void theLastGoalEndsWithTheWhistle()
    {
        // The ball rolls straight into blue's goal; the first goal wins.
        ArenaSettings settings = DefaultArena();
        std::vector<SpriteBall> balls{SpriteBall(420, 130, 32, 0, 255, 0)};
        balls.front().SetSpeed(6, 0);
        const Match start(Game(settings, CreatePlayers(settings), balls, CreateObstacles(settings)),
                          Pilots{std::nullopt, std::nullopt}, 1, KeyRepeat(),
                          MatchRule{MatchRule::Kind::goals, 1});
        ConfirmedPlay play(start, OnlineReplaySetup(MatchSetup(), {}, 0));
        std::vector<Effect> heard;
        const ConfirmedPlay::Inputs inputs(2 * frames_per_second, {no_input, no_input});
        play.CatchUp(inputs, [&heard](const Match& match) {
            for (const SoundCue& cue : CuesOfFrame(match)) {
                heard.push_back(cue.effect);
            }
        });
        // The goal and the whistle once, in the frame that ended it, and nothing after.
        QVERIFY(play.GetFrames() < inputs.size());
        QVERIFY(heard.size() >= 2);
        QCOMPARE(std::count(heard.begin(), heard.end(), Effect::goal_red), 1);
        QCOMPARE(std::count(heard.begin(), heard.end(), Effect::final), 1);
        QCOMPARE(heard.back(), Effect::final);
        QCOMPARE(heard[heard.size() - 2], Effect::goal_red);
        play.CatchUp(inputs, [&heard](const Match& match) {
            for (const SoundCue& cue : CuesOfFrame(match)) {
                heard.push_back(cue.effect);
            }
        });
        QCOMPARE(std::count(heard.begin(), heard.end(), Effect::final), 1);
    }
};

QTEST_GUILESS_MAIN(TestOnlineSounds)
#include "tst_onlinesounds.moc"
