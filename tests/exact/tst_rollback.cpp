// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rollback, as network play will do it: a copy of the match, played on with the inputs it had,
// must reach the very state the original reached. Every frame the match is copied, played 8
// frames on, put back to the copy and played the same 8 frames again; the two must hash alike.

#include "arena.h"
#include "control.h"
#include "level.h"
#include "match.h"
#include "source.h"

#include <QTest>
#include <cstdint>

using namespace tamo::qbbl;

namespace {

// How far network play predicts, and so how far it may roll back.
constexpr int rollback_frames = 8;
constexpr int frames = 100'000;
// A person's hold lasts a few frames; each block of them holds or not at random.
constexpr int hold_block = 5;

std::uint64_t Mix(std::uint64_t value)
{
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// Whether the person holds CONTROL of red in FRAME: a pure function of the frame, so that a
// frame played again gets the same input, as a rollback replays the inputs it has.
bool Held(int frame, int control)
{
    const std::uint64_t r = Mix(static_cast<std::uint64_t>(frame / hold_block) * 2 +
                                static_cast<std::uint64_t>(control));
    // The push held in about a third of the blocks, the turn in about a fifth.
    return r % (control == 0 ? 3 : 5) == 0;
}

// Red's controls go down and up as Held says, then the frame is played.
void PlayFrame(Match& match, int frame)
{
    for (int action = 0; action != 2; ++action) {
        const bool now = Held(frame, action);
        if (now != (frame > 0 && Held(frame - 1, action))) {
            const Control control{0, action == 0 ? Action::accelerate : Action::turn};
            if (now) {
                match.Press(control, Source::keyboard);
            } else {
                match.Release(control, Source::keyboard);
            }
        }
    }
    match.Frame();
}

// Red a person, blue the computer; two balls and the obstacles, friction Low, so that discs
// meet, bounce off posts and score.
Match NewMatch()
{
    ArenaSettings settings = DefaultArena();
    settings.n_balls = BallCount::two;
    settings.n_obstacles = ObstacleCount::two;
    settings.friction = low_friction;
    return Match(MakeGame(settings), Pilots{std::nullopt, Level::hard}, 2024);
}

} // namespace

class TstRollback : public QObject
{
    Q_OBJECT

private slots:
    void replayedFramesMatch();
};

void TstRollback::replayedFramesMatch()
{
    Match match = NewMatch();
    Match straight = NewMatch();
    int mismatches = 0;
    int first_mismatch = -1;
    for (int frame = 0; frame != frames; ++frame) {
        const Match saved = match;
        for (int ahead = 0; ahead != rollback_frames; ++ahead) {
            PlayFrame(match, frame + ahead);
        }
        const std::uint64_t first = match.Hash();
        match = saved;
        for (int ahead = 0; ahead != rollback_frames; ++ahead) {
            PlayFrame(match, frame + ahead);
        }
        if (match.Hash() != first) {
            ++mismatches;
            first_mismatch = first_mismatch < 0 ? frame : first_mismatch;
        }
        // On from the copy by one frame: the whole match is played through copies.
        match = saved;
        PlayFrame(match, frame);
        PlayFrame(straight, frame);
    }

    QVERIFY2(mismatches == 0, qPrintable(QStringLiteral("%1 mismatches, the first from frame %2")
                                             .arg(mismatches)
                                             .arg(first_mismatch)));
    // And a match played straight through, never copied, ends in the same state.
    QCOMPARE(match.Hash(), straight.Hash());
    // The match was played: goals were scored and the state moved on.
    const auto [red, blue] = match.GetGame().GetScore();
    QVERIFY2(red + blue > 0, "no goals in the whole match");
    QVERIFY(match.Hash() != NewMatch().Hash());
}

QTEST_APPLESS_MAIN(TstRollback)
#include "tst_rollback.moc"
