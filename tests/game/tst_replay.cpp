// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A recorded match plays again to the same Match::Hash, through its bytes too; moving to a
// frame or a goal gives the match as played straight there; damaged bytes are refused with
// the byte where they break.

#include "action.h"
#include "arena.h"
#include "frame.h"
#include "inputevent.h"
#include "level.h"
#include "match.h"
#include "modelversion.h"
#include "replay.h"
#include "replaycodec.h"
#include "replayplayer.h"
#include "replayrecorder.h"

#include <QTest>
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

using namespace tamo::qbbl;

namespace {

// Where the fields of the format lie (docs/replays.md).
constexpr std::size_t format_at = 4;
// The format number takes two bytes after the four-byte magic, so the model number starts at 4 + 2
// = 6. It takes four bytes, which is why the rows that change it write four.
constexpr std::size_t model_at = 6;
constexpr std::size_t width_at = 18;
constexpr std::size_t balls_at = 26;
// Friction is stored as an eight-byte double, so it ends just where the rule begins: 29 + 8 = 37.
constexpr std::size_t friction_at = 29;
constexpr std::size_t rule_kind_at = 37;
constexpr std::size_t rate_at = 46;
constexpr std::size_t players_at = 62;
constexpr std::size_t first_pilot_at = 63;
constexpr std::size_t first_name_length_at = 64;

// People at the keys and pads: a control goes down or up at random in about one frame of
// PRESS_ONE_IN, now and then twice between two frames, and rarely every person lets go.
struct Play
{
    // Plays are written as Play{setup, frames, seed, press_one_in} by position, so a change in the
    // order of these fields changes the meaning of each test row.
    ReplaySetup setup;
    std::int64_t frames = 0;
    std::uint64_t seed = 0;
    // Must be 2 or more: Record draws until a number does not divide by it, so 1 would loop for
    // ever and 0 would divide by zero. The mean is 1 / (n - 1) draws a frame: a third for 4, one
    // whole draw for 2.
    int press_one_in = 4;
};

// Both the recorder and the match it watches start from such a setup. Start time and seed are
// fixed, so a test gets the same match on each run. The second name has a letter outside ASCII, so
// the codec has to carry more than plain letters.
ReplaySetup Setup(ArenaSettings arena, Pilots pilots, MatchRule rule = {})
{
    ReplaySetup setup;
    setup.model = model_version;
    setup.started = 1'797'580'800; // 2026-12-18
    setup.arena = arena;
    setup.rule = rule;
    setup.names = {"Ada", "Bö"};
    setup.pilots = std::move(pilots);
    setup.seed = 2026;
    return setup;
}

// Plays PLAY while recording it; MATCH is left as the match ended.
Replay Record(const Play& play, Match& match)
{
    // MATCH has to be freshly started from the same play.setup, for the recorder gets only the
    // setup here and later sees the match as it stands after each frame.
    ReplayRecorder recorder(play.setup);
    // The raw engine gives the same numbers with every standard library, while the library's
    // distributions may differ; taking remainders keeps a seed's play the same everywhere.
    std::mt19937_64 random(play.seed);
    for (std::int64_t frame = 0; frame != play.frames; ++frame) {
        while (random() % static_cast<std::uint64_t>(play.press_one_in) == 0) {
            // One draw in fifty lets go of everything instead of moving one control, and then goes
            // back to the loop's own draw, so more inputs may still follow in the same frame.
            if (random() % 50 == 0) {
                match.ReleasePeople();
                continue;
            }
            // Inside braces the draws are made from left to right. As plain function arguments
            // their order would be open, and one seed could give different plays with different
            // compilers.
            const Control control{random() % 2,
                                  random() % 2 == 0 ? Action::accelerate : Action::turn};
            const Source source = random() % 3 == 0 ? Source::pad : Source::keyboard;
            // What is held is not looked at, so some of these are releases of a control that is
            // up, or presses of one that is down already.
            if (random() % 2 == 0) {
                match.Press(control, source);
            } else {
                match.Release(control, source);
            }
        }
        // The frame comes first, then the recorder: it reads from the match what that frame took
        // in. It must be called once after each frame, or the recorded frame count falls behind
        // the match.
        match.Frame();
        recorder.Record(match);
    }
    return recorder.GetReplay();
}

// For tests that need only the recording; the match it was made from is dropped.
Replay Record(const Play& play)
{
    Match match = StartMatch(play.setup);
    return Record(play, match);
}

// More balls and obstacles and less friction give more collisions, so a small difference between
// two runs soon shows in the hash. What is not set here stays as in the default arena.
ArenaSettings Crowded()
{
    ArenaSettings arena = DefaultArena();
    arena.n_balls = BallCount::two;
    arena.n_obstacles = ObstacleCount::two;
    arena.friction = low_friction;
    arena.formation = Formation::line;
    return arena;
}

// The damage rows rest on this play: it has 300 frames, player 1 is the computer, and the last
// byte is the end marker. Change one of these and the rows below must change with it.
std::vector<std::uint8_t> SmallReplayBytes()
{
    return EncodeReplay(Record({Setup(DefaultArena(), {std::nullopt, Level::easy}), 300, 5}));
}

} // namespace

// Test columns carry their values in a QVariant, which must know the type. The macro has to stand
// outside all namespaces, so it comes after the unnamed one is closed.
Q_DECLARE_METATYPE(Play)
Q_DECLARE_METATYPE(std::vector<std::uint8_t>)
Q_DECLARE_METATYPE(ReplayError::Kind)

class TestReplay : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row it made. The two names must stay in step, or the test runs without its rows.
    void playsToTheSameHash_data();
    void playsToTheSameHash();
    void inputsTheMatchIgnoresAreLeftOut();
    void tenMinutesOfBusyPeopleFitIn40KB();
    void aFrameTakesNoMoreThanTheControlsGive();
    void damagedBytesAreRefused_data();
    void damagedBytesAreRefused();
    void everyCutIsRefused();
    void aChangedMatchDoesNotReachTheRecordedEnd();
    void seekGivesTheMatchPlayedStraightThere_data();
    void seekGivesTheMatchPlayedStraightThere();
    void jumpsLandBeforeTheGoals();
};

// Each row is a whole play, varied by who plays, the arena, the rule and the length. The seeds
// differ, so no two rows share their random inputs.
void TestReplay::playsToTheSameHash_data()
{
    QTest::addColumn<Play>("play");
    const Pilots people = {std::nullopt, std::nullopt};
    QTest::newRow("two people") << Play{Setup(DefaultArena(), people), 3000, 1};
    QTest::newRow("two people, crowded, busy") << Play{Setup(Crowded(), people), 3000, 2, 2};
    QTest::newRow("a person against the computer")
        << Play{Setup(DefaultArena(), {std::nullopt, Level::hard}), 3000, 3};
    // The keys and pads are still drawn at random here, but both players are the computer's and
    // take none of them, so the match must come out the same from setup and seed alone.
    QTest::newRow("two computers") << Play{Setup(Crowded(), {Level::normal, Level::hard}), 3000, 4};
    // All 20000 frames are recorded even if the one goal that decides the match falls early, so
    // frames after the end have to replay too.
    QTest::newRow("first to 1, played on after the end") << Play{
        Setup(DefaultArena(), {Level::hard, std::nullopt}, {MatchRule::Kind::goals, 1}), 20000, 5};
    QTest::newRow("no repeat") << [&] {
        Play play{Setup(DefaultArena(), people), 2000, 6};
        play.setup.repeat_rate = 0;
        play.setup.repeat_delay_ms = 0;
        return play;
    }();
    // The smallest replay there is: the summary holds the hash of the untouched start, and a
    // player is at its end before any step.
    QTest::newRow("no frames") << Play{Setup(DefaultArena(), people), 0, 7};
    QTest::newRow("the smallest arena") << [&] {
        ArenaSettings arena = DefaultArena();
        arena.screen_width = arena.screen_height = 64;
        return Play{Setup(arena, people), 300, 8};
    }();
    // 8192 is the largest width that decoding takes; the row "width 8193" below checks the other
    // side of that limit.
    QTest::newRow("the largest arena") << [&] {
        ArenaSettings arena = DefaultArena();
        arena.screen_width = arena.screen_height = 8192;
        return Play{Setup(arena, people), 300, 9};
    }();
}

// The match is compared twice over: the recording's summary with the live match, then a player fed
// by decoded bytes with the same live match. A loss in the recorder, the codec or the player shows
// up at a different check.
void TestReplay::playsToTheSameHash()
{
    QFETCH(Play, play);
    Match match = StartMatch(play.setup);
    // MATCH is passed by reference and ends where the live play ended; its hash and score are what
    // the rest is measured against.
    const Replay replay = Record(play, match);
    QCOMPARE(replay.summary.frames, play.frames);
    QCOMPARE(replay.summary.hash, match.Hash());

    const DecodedReplay decoded = DecodeReplay(EncodeReplay(replay));
    QVERIFY(decoded.replay.has_value());
    QVERIFY(*decoded.replay == replay);

    // The player gets the decoded replay and not the recorded one, so the bytes are part of the
    // path that is tested.
    ReplayPlayer player(*decoded.replay);
    // This is asked before the seek, so the seek that follows also shows that asking does not
    // spoil the player.
    QVERIFY(player.ReachesRecordedEnd());
    player.Seek(play.frames);
    QVERIFY(player.AtEnd());
    QCOMPARE(player.GetMatch().Hash(), match.Hash());
    QCOMPARE(player.GetMatch().GetGame().GetScore(), match.GetGame().GetScore());
}

// Three inputs that the match ignores are given before the one it takes, all ahead of a single
// frame. Only the last may reach the recording.
void TestReplay::inputsTheMatchIgnoresAreLeftOut()
{
    Match match = StartMatch(Setup(DefaultArena(), {std::nullopt, Level::easy}));
    ReplayRecorder recorder(Setup(DefaultArena(), {std::nullopt, Level::easy}));
    match.Press({1, Action::accelerate}, Source::keyboard); // the computer's player
    match.Press({0, Action::turn}, Source::computer);       // the computer's own hand
    match.Press({3, Action::turn}, Source::pad);            // nobody
    match.Press({0, Action::accelerate}, Source::pad);
    match.Frame();
    recorder.Record(match);
    // Steps carry the number of frames played before them, counted from the start, so an input
    // given ahead of the first frame has 0.
    const std::vector<ReplayStep> expected = {
        {0, {InputEvent::Kind::press, {0, Action::accelerate}, Source::pad}}};
    QVERIFY(recorder.GetReplay().steps == expected);
}

void TestReplay::tenMinutesOfBusyPeopleFitIn40KB()
{
    // Two people busier than any: a key goes down or up in about every frame, 50 a second.
    constexpr std::size_t most_bytes = 40 * 1024;
    // With PRESS_ONE_IN at 2 there is one draw a frame on average. Ten minutes at 50 frames a
    // second are 30,000 frames, so 40,960 bytes leave little more than one byte for each draw, the
    // setup included.
    const Play play{Setup(Crowded(), {std::nullopt, std::nullopt}), 10 * frames_per_minute, 8, 2};
    const Replay replay = Record(play);
    const std::size_t bytes = EncodeReplay(replay).size();
    qInfo("%zu inputs in %zu bytes", replay.steps.size(), bytes);
    QVERIFY2(bytes <= most_bytes, qPrintable(QString::number(bytes)));
}

// Checks the upper bound that the decoder also relies on: however many changes pile up between two
// frames, the match spreads them over the next frames, and what it spreads can be recorded and
// read back.
void TestReplay::aFrameTakesNoMoreThanTheControlsGive()
{
    const ReplaySetup setup = Setup(DefaultArena(), {std::nullopt, std::nullopt});
    Match match = StartMatch(setup);
    ReplayRecorder recorder(setup);
    // Calls ACT once for each player, action and source. The counts below show that these are
    // eight: two players, two actions, two sources.
    const auto every_control = [](const auto& act) {
        for (const std::size_t player : {0, 1}) {
            for (const Action action : all_actions) {
                for (const Source source : {Source::keyboard, Source::pad}) {
                    act(Control{player, action}, source);
                }
            }
        }
    };
    // Plays and records one frame and returns how many inputs that frame alone took, so calling it
    // without a new press shows what was still waiting.
    const auto frame = [&] {
        match.Frame();
        recorder.Record(match);
        return match.GetInputs().size();
    };
    // Everything held; then, between two frames, everything tapped three times and let go,
    // as the queued keys of a stalled window arrive.
    every_control([&](Control control, Source source) { match.Press(control, source); });
    QCOMPARE(frame(), std::size_t{8});
    for (int tap = 0; tap != 3; ++tap) {
        every_control([&](Control control, Source source) {
            match.Release(control, source);
            match.Press(control, source);
        });
    }
    // Each control now has 3 * 2 + 1 = 7 changes waiting, 56 for all eight. The first frame takes
    // three of each, 24, and the two after it a press and a release of each, 16 and 16.
    every_control([&](Control control, Source source) { match.Release(control, source); });
    // Each source's control goes up, down once and up; its further taps follow a frame each.
    const std::size_t most = Match::max_inputs_a_frame;
    QCOMPARE(frame(), most);
    QCOMPARE(frame(), std::size_t{16});
    QCOMPARE(frame(), std::size_t{16});
    // Nothing may be left over: a change still waiting here would come late in a real match.
    QCOMPARE(frame(), std::size_t{0});

    const Replay replay = recorder.GetReplay();
    QCOMPARE(replay.steps.size(), 8 + most + 16 + 16);
    const DecodedReplay decoded = DecodeReplay(EncodeReplay(replay));
    QVERIFY(decoded.replay && *decoded.replay == replay);
    QVERIFY(ReplayPlayer(*decoded.replay).ReachesRecordedEnd());
}

// Each row gives bytes, the kind of error and the byte it must be reported at. Most rows spoil one
// field of a good replay, so the decoder gets as far as that field before it stops.
void TestReplay::damagedBytesAreRefused_data()
{
    QTest::addColumn<std::vector<std::uint8_t>>("bytes");
    QTest::addColumn<ReplayError::Kind>("kind");
    QTest::addColumn<qsizetype>("at");

    const std::vector<std::uint8_t> good = SmallReplayBytes();
    // Writes over bytes in place, so the length and all later offsets stay as they were. WITH must
    // fit between AT and the end, for the copy does not make the vector longer.
    const auto changed = [&good](std::size_t at, std::vector<std::uint8_t> with) {
        std::vector<std::uint8_t> bytes = good;
        std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        return bytes;
    };
    // The input stream, from its end marker back.
    const std::size_t end = good.size() - 1;
    using Kind = ReplayError::Kind;

    QTest::newRow("empty") << std::vector<std::uint8_t>{} << Kind::foreign << qsizetype{0};
    QTest::newRow("a zip") << std::vector<std::uint8_t>{'P', 'K', 3, 4, 0, 0} << Kind::foreign
                           << qsizetype{0};
    // The magic is right, so this is a replay and not a foreign file; it breaks at byte 4, where
    // the format number should begin.
    QTest::newRow("only the magic")
        << std::vector<std::uint8_t>{'Q', 'B', 'R', 'P'} << Kind::damaged << qsizetype{4};
    // Numbers are stored with the low byte first, so {2, 0} is 2.
    QTest::newRow("format 2") << changed(format_at, {2, 0}) << Kind::newer << qsizetype(format_at);
    QTest::newRow("format 0") << changed(format_at, {0, 0}) << Kind::damaged
                              << qsizetype(format_at);
    // The number goes into a single byte with zeros above it, which holds as long as model_version
    // + 1 is at most 255.
    QTest::newRow("newer model") << changed(model_at, {model_version + 1, 0, 0, 0}) << Kind::newer
                                 << qsizetype(model_at);
    QTest::newRow("older model") << changed(model_at, {model_version - 1, 0, 0, 0}) << Kind::older
                                 << qsizetype(model_at);
    QTest::newRow("width 0") << changed(width_at, {0, 0, 0, 0}) << Kind::damaged
                             << qsizetype(width_at);
    // The top bit of the highest byte is the sign, so these four bytes are the lowest 32-bit
    // number, -2147483648.
    QTest::newRow("width negative")
        << changed(width_at, {0, 0, 0, 0x80}) << Kind::damaged << qsizetype(width_at);
    // Larger than any screen the game's full-screen arena is made from: a window and its
    // pictures of that size would take gigabytes.
    QTest::newRow("width 8193") << changed(width_at, {0x01, 0x20, 0, 0}) << Kind::damaged
                                << qsizetype(width_at);
    QTest::newRow("height 16384") << changed(width_at + 4, {0, 0x40, 0, 0}) << Kind::damaged
                                  << qsizetype(width_at + 4);
    QTest::newRow("three balls") << changed(balls_at, {3}) << Kind::damaged << qsizetype(balls_at);
    // The bytes are 0x7ff8000000000000, a NaN. Every ordering comparison with a NaN is false, so a
    // check that only asks for too small or too large would let it pass.
    QTest::newRow("friction NaN") << changed(friction_at, {0, 0, 0, 0, 0, 0, 0xf8, 0x7f})
                                  << Kind::damaged << qsizetype(friction_at);
    QTest::newRow("unknown rule") << changed(rule_kind_at, {7}) << Kind::damaged
                                  << qsizetype(rule_kind_at);
    // The eight bytes are the double 1000000.0, a proper number that is refused for its size
    // alone.
    QTest::newRow("a million repeats a second")
        << changed(rate_at, {0, 0, 0, 0, 0x80, 0x84, 0x2e, 0x41}) << Kind::damaged
        << qsizetype(rate_at);
    QTest::newRow("three players")
        << changed(players_at, {3}) << Kind::damaged << qsizetype(players_at);
    QTest::newRow("unknown pilot")
        << changed(first_pilot_at, {9}) << Kind::damaged << qsizetype(first_pilot_at);
    // The error points at the length byte that makes the claim, not at the place where the bytes
    // run out.
    QTest::newRow("a name longer than the file")
        << changed(first_name_length_at, {0xff}) << Kind::damaged
        << qsizetype(first_name_length_at);
    // The expected byte is one past the last that is left, the place where the marker was looked
    // for.
    QTest::newRow("no end marker") << std::vector<std::uint8_t>(good.begin(), good.end() - 1)
                                   << Kind::damaged << qsizetype(end);
    std::vector<std::uint8_t> trailing = good;
    trailing.push_back(0);
    QTest::newRow("a byte after the end") << trailing << Kind::damaged << qsizetype(good.size());
    QTest::newRow("a reserved input code")
        << changed(end, {0xc5}) << Kind::damaged << qsizetype(end);
    // The small replay has 300 frames: 301 more go past them.
    std::vector<std::uint8_t> too_long = good;
    // 0xc0 opens a long pass, and its count follows in groups of seven bits, lowest first: 0xad
    // gives 45 and says that more follows, 0x02 gives 2 * 128 = 256, together 301. Inserted before
    // the end marker, the pass starts at END.
    too_long.insert(too_long.end() - 1, {0xc0, 0xad, 0x02});
    QTest::newRow("frames past the replay's") << too_long << Kind::damaged << qsizetype(end);
    std::vector<std::uint8_t> computer_input = good;
    computer_input.insert(computer_input.end() - 1, 0x08); // a press for blue, the computer's
    QTest::newRow("an input for the computer's player")
        << computer_input << Kind::damaged << qsizetype(end);
    std::vector<std::uint8_t> zero_pass = good;
    // The code 0xc0 is fine by itself; the count after it is not, so the error is one byte further
    // on.
    zero_pass.insert(zero_pass.end() - 1, {0xc0, 0x00});
    QTest::newRow("a long pass of no frames") << zero_pass << Kind::damaged << qsizetype(end + 1);
    std::vector<std::uint8_t> endless_pass = good;
    // The top bit of the first four count bytes says that another follows. Four groups of seven
    // bits already count to 268,435,455 frames, and a fifth is refused, with the error at the
    // count's first byte.
    endless_pass.insert(endless_pass.end() - 1, {0xc0, 0x81, 0x81, 0x81, 0x81, 0x01});
    QTest::newRow("a pass in five bytes") << endless_pass << Kind::damaged << qsizetype(end + 1);
    // Two people's keys and pads give a frame no more than Match::max_inputs_a_frame inputs.
    std::vector<std::uint8_t> crowded_frame = EncodeReplay(Replay{
        Setup(DefaultArena(), {std::nullopt, std::nullopt}),
        std::vector<ReplayStep>(Match::max_inputs_a_frame,
                                {3, {InputEvent::Kind::press, {0, Action::turn}, Source::pad}}),
        {10, {0, 0}, 0}});
    const std::size_t crowded_end = crowded_frame.size() - 1;
    // The steps already there fill frame 3 to the limit. The new byte is an input with no pass
    // before it, so it falls into the same frame and is the one too many.
    crowded_frame.insert(crowded_frame.end() - 1, 0x00);
    QTest::newRow("one input more than a frame takes")
        << crowded_frame << Kind::damaged << qsizetype(crowded_end);
}

void TestReplay::damagedBytesAreRefused()
{
    QFETCH(std::vector<std::uint8_t>, bytes);
    QFETCH(ReplayError::Kind, kind);
    QFETCH(qsizetype, at);
    const DecodedReplay decoded = DecodeReplay(bytes);
    QVERIFY(!decoded.replay.has_value());
    QCOMPARE(decoded.error.kind, kind);
    // QCOMPARE wants the same type on both sides, so the byte is converted to the type of the
    // column.
    QCOMPARE(qsizetype(decoded.error.byte), at);
}

void TestReplay::everyCutIsRefused()
{
    // Cut anywhere after the magic, a replay is damaged at most where it was cut.
    const std::vector<std::uint8_t> good = SmallReplayBytes();
    // Starts at the magic's length, as shorter bytes are not known to be a replay and give another
    // kind of error, and stops before the full size, which is valid.
    for (std::size_t size = format_at; size != good.size(); ++size) {
        const DecodedReplay decoded =
            DecodeReplay(std::span<const std::uint8_t>(good.data(), size));
        // The error may lie before the cut, as with a name whose length no longer fits, but never
        // after it.
        QVERIFY2(!decoded.replay && decoded.error.kind == ReplayError::Kind::damaged &&
                     decoded.error.byte <= size,
                 qPrintable(QString("cut at %1").arg(size)));
    }
}

void TestReplay::aChangedMatchDoesNotReachTheRecordedEnd()
{
    Replay replay = Record({Setup(DefaultArena(), {std::nullopt, Level::normal}), 1000, 9, 3});
    QVERIFY(ReplayPlayer(replay).ReachesRecordedEnd());
    // The first press lost on the way (a release of a key not held would change nothing).
    const auto press = std::find_if(replay.steps.begin(), replay.steps.end(), [](const auto& step) {
        return step.input.kind == InputEvent::Kind::press;
    });
    QVERIFY(press != replay.steps.end());
    // Only the steps change; the summary still holds the hash of the match as it was recorded, so
    // the player must find that it ends elsewhere. The iterator is invalid from here on.
    replay.steps.erase(press);
    QVERIFY(!ReplayPlayer(replay).ReachesRecordedEnd());
}

void TestReplay::seekGivesTheMatchPlayedStraightThere_data()
{
    // Each row is a list of seeks made one after another on the same player, so the later ones
    // start from wherever the earlier ones left it.
    QTest::addColumn<QList<qint64>>("seeks");
    QTest::newRow("forward within a snapshot") << QList<qint64>{10, 20};
    QTest::newRow("forward past snapshots") << QList<qint64>{10, 1234};
    QTest::newRow("back") << QList<qint64>{2500, 777};
    QTest::newRow("back to the start") << QList<qint64>{2500, 0};
    QTest::newRow("to the end and beyond") << QList<qint64>{3000, 99999};
    QTest::newRow("before the start") << QList<qint64>{500, -5};
    // Seeks exactly onto frames that are multiples of the snapshot distance, forward and then
    // back, where being off by one frame would show.
    QTest::newRow("onto a snapshot")
        << QList<qint64>{1999, ReplayPlayer::snapshot_frames * 3, ReplayPlayer::snapshot_frames};
}

void TestReplay::seekGivesTheMatchPlayedStraightThere()
{
    QFETCH(QList<qint64>, seeks);
    constexpr std::int64_t length = 3000;
    const Play play{Setup(Crowded(), {std::nullopt, Level::hard}), length, 10, 3};
    const Replay replay = Record(play);
    // The hash after every frame, played straight through.
    std::vector<std::uint64_t> hashes;
    {
        ReplayPlayer straight(replay);
        // The start is stored before any step, so hashes[n] is the match after n frames and the
        // list has length + 1 entries, 3001 here.
        hashes.push_back(straight.GetMatch().Hash());
        while (straight.Step()) {
            hashes.push_back(straight.GetMatch().Hash());
        }
    }
    // A new player, so it cannot use anything the straight run above left behind.
    ReplayPlayer player(replay);
    for (const qint64 seek : seeks) {
        player.Seek(seek);
        // Seeks outside the replay stop at its ends: 99999 becomes 3000 and -5 becomes 0.
        const std::int64_t frame = std::clamp<std::int64_t>(seek, 0, length);
        QCOMPARE(player.GetFrame(), frame);
        QCOMPARE(player.GetMatch().Hash(), hashes[static_cast<std::size_t>(frame)]);
    }
    // Playing on from there stays on the straight path.
    for (int i = 0; i != 10 && player.Step(); ++i) {
        QCOMPARE(player.GetMatch().Hash(), hashes[static_cast<std::size_t>(player.GetFrame())]);
    }
}

void TestReplay::jumpsLandBeforeTheGoals()
{
    // Two computers in a crowded arena score often enough.
    const Replay replay =
        Record({Setup(Crowded(), {Level::hard, Level::hard}), 5 * frames_per_minute, 11});
    ReplayPlayer player(replay);
    const std::vector<std::int64_t> goals = player.GetGoals();
    QVERIFY2(goals.size() >= 2, "the match needs two goals to jump between");
    std::vector<std::int64_t> landings;
    for (const std::int64_t goal : goals) {
        // A goal's number is the frame after which the score has changed, so the score one frame
        // earlier must still be the old one.
        player.Seek(goal - 1);
        const auto before = player.GetMatch().GetGame().GetScore();
        player.Step();
        QVERIFY(player.GetMatch().GetGame().GetScore() != before);
        const std::int64_t landing = std::max<std::int64_t>(0, goal - ReplayPlayer::goal_lead_in);
        // Goals closer to the start than the lead-in all land on 0, and a jump can stop there only
        // once. The goals come in rising order, so looking at the last landing is enough.
        if (landings.empty() || landings.back() != landing) {
            landings.push_back(landing);
        }
    }

    // From the start, the next goal and the next again land before each goal in turn.
    player.Seek(0);
    std::vector<std::int64_t> forward;
    // NextGoal only tells where to go; without the Seek it would give the same landing again for
    // ever. After the Seek the player stands before a goal, and the next call must go on to the
    // following landing, not stay at this one.
    for (auto next = player.NextGoal(); next; next = player.NextGoal()) {
        forward.push_back(*next);
        player.Seek(*next);
    }
    // (A goal in the first seconds lands on the start, where the player already is.)
    QVERIFY(forward == std::vector<std::int64_t>(landings.begin() + (landings.front() == 0 ? 1 : 0),
                                                 landings.end()));
    // And from the end back.
    player.Seek(player.GetLength());
    std::vector<std::int64_t> back;
    for (auto previous = player.PreviousGoal(); previous; previous = player.PreviousGoal()) {
        // The landings come last first, so each goes in at the front to give the same rising order
        // as LANDINGS.
        back.insert(back.begin(), *previous);
        player.Seek(*previous);
    }
    QVERIFY(back == landings);
}

// Makes a main with a core application only, so the test runs without a display.
QTEST_GUILESS_MAIN(TestReplay)
#include "tst_replay.moc"
