// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CPU cost of what the score adds to a frame of the game window: the counters with their names
// at rest, and the same through the second after a goal (the flash over the goal mouth, the
// grown counter, the banner), painted the way the game window paints them onto an image of the
// window's size and scale.
//
// bench_scorepaint [Google Benchmark options]
//   BM_Score/SCALE/CUE: CUE 0 paints the score at rest, CUE 1 each of the cue's frames in turn.
//   The difference of the two is what a goal costs each frame for about a second; the game
//   window's whole frame is bench_frame's.

#include "benchmarkrun.h"
#include "game.h"
#include "goalcue.h"
#include "match.h"
#include "scorepainter.h"
#include "sidecolours.h"
#include "testsupport/scene.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using namespace tamo::qbbl;

constexpr int longest_wait = 500; // frames for the goal to come

// Red runs into the ball, which rolls on into blue's goal mouth.
Game RedScores()
{
    return Scene({100, scene_mouth_y, 4}, {500, 20, 0}, {200, scene_mouth_y, 0});
}

// Nothing moves.
Game Still()
{
    return Scene({100, scene_mouth_y, 0}, {500, 20, 0}, {300, scene_mouth_y, 0});
}

// The cue as it stands in the frame of red's goal.
std::optional<GoalCue> CueAtGoal(const std::vector<QString>& names)
{
    Match match(RedScores(), {std::nullopt, std::nullopt}, 1);
    GoalCue cue(names);
    for (int frame = 0; frame != longest_wait && !cue.IsShowing(); ++frame) {
        match.Frame();
        cue.AfterFrame(match);
    }
    if (!cue.IsShowing()) {
        return std::nullopt;
    }
    return cue;
}

void BM_Score(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    const bool with_cue = state.range(1) != 0;
    // The names the menu gives a match nobody renamed.
    const std::vector<QString> names{QStringLiteral("Player 1"), QStringLiteral("Player 2")};
    const std::optional<GoalCue> at_goal = CueAtGoal(names);
    if (!at_goal) {
        bench::Fail(state, "no goal in the scene");
        return;
    }
    Match still(Still(), {std::nullopt, std::nullopt}, 1);
    const Game& game = still.GetGame();
    const GoalCue at_rest(names);

    QImage image(640 * scale, 400 * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    ScorePainter painter_of_score(names, TextColoursOf(game));

    GoalCue cue = *at_goal;
    int cue_frame = 0;
    for (auto _ : state) {
        QPainter painter(&image);
        const GoalCue& shown = with_cue ? cue : at_rest;
        painter_of_score.PaintFlash(painter, game, shown);
        painter_of_score.PaintScore(painter, game, shown);
        painter.end();
        if (with_cue) {
            // Through the cue's frames, then from the goal again.
            if (++cue_frame == GoalCue::frames) {
                cue = *at_goal;
                cue_frame = 0;
            } else {
                still.Frame();
                cue.AfterFrame(still);
            }
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(with_cue ? "the second after a goal" : "at rest");
}
BENCHMARK(BM_Score)
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->ArgNames({"scale", "cue"})
    ->Unit(benchmark::kMicrosecond);

int Usage()
{
    std::fprintf(stderr, "usage: bench_scorepaint [benchmark options]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return bench::RunBenchmarks(argc, argv, &Usage);
}
