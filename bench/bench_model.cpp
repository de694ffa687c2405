// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game model's hot paths: one frame of a match, one key press (the controls bound to the
// key, pressed on the match) and the building of a match as the menu does it; beside them the
// game window's disc image, made once per colour.

#include "arena.h"
#include "discpixmap.h"
#include "frame.h"
#include "game.h"
#include "keybindings.h"
#include "settings.h"
#include "sprite.h"
#include "testsupport/randomplay.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>

namespace {

using tamo::qbbl::Action;
using tamo::qbbl::ArenaSettings;
using tamo::qbbl::BallCount;
using tamo::qbbl::Control;
using tamo::qbbl::DefaultArena;
using tamo::qbbl::Game;
using tamo::qbbl::KeyBindings;
using tamo::qbbl::MakeGame;
using tamo::qbbl::ObstacleCount;

constexpr int key_w = Qt::Key_W;
constexpr int key_d = Qt::Key_D;
constexpr int key_up = Qt::Key_Up;
constexpr int key_right = Qt::Key_Right;
constexpr int key_unbound = Qt::Key_A;

// Two balls and two free obstacles: the most a match ever has to move and test.
ArenaSettings FullArena()
{
    ArenaSettings settings = DefaultArena();
    settings.n_balls = BallCount::two;
    settings.n_obstacles = ObstacleCount::two;
    return settings;
}

// A match in play: both players run at the ball, one of them at an angle, so that frames
// include bounces off walls, posts, the ball and each other, not just sprites at rest.
Game LiveGame(const ArenaSettings& settings)
{
    Game game = MakeGame(settings);
    for (int i = 0; i != 3; ++i) {
        game.Press(0, Action::accelerate);
        game.Press(1, Action::accelerate);
    }
    game.Press(1, Action::turn);
    game.Press(1, Action::accelerate);
    return game;
}

// One minute of play at 50 frames a second; then the match starts over, so that the mix of
// collisions stays that of a real match rather than drifting over millions of frames.
constexpr std::int64_t frames_per_match = tamo::qbbl::frames_per_minute;

// Plays START over and over, FRAMES_PER_MATCH frames at a time; with a RANDOM generator, a
// random push or turn of a random player in every third frame.
void RunTicks(benchmark::State& state, const Game& start, std::int64_t frames_per_match,
              std::mt19937_64* random = nullptr)
{
    Game game = start;
    std::int64_t frame = 0;
    for (auto _ : state) {
        if (random != nullptr && frame % 3 == 0) {
            tamo::qbbl::PressRandom(game, *random);
        }
        game.Tick();
        if (++frame == frames_per_match) {
            state.PauseTiming();
            game = start;
            frame = 0;
            state.ResumeTiming();
        }
    }
    const auto [red, blue] = game.GetScore();
    benchmark::DoNotOptimize(red + blue);
}

void RunTicks(benchmark::State& state, const ArenaSettings& settings)
{
    RunTicks(state, LiveGame(settings), frames_per_match);
}

void BM_TickDefaultArena(benchmark::State& state)
{
    RunTicks(state, DefaultArena());
}
BENCHMARK(BM_TickDefaultArena);

void BM_TickTwoBallsTwoObstacles(benchmark::State& state)
{
    RunTicks(state, FullArena());
}
BENCHMARK(BM_TickTwoBallsTwoObstacles);

// Seeded random play without friction: a random push or turn of a random player in every third
// frame, so that speeds grow to what a held push key reaches and many frames hold contacts.
// The match starts over after 50,000 frames (about 17 minutes), as the fault figures of
// bench/physics_faults play it. The presses are timed with the frames; they cost a few
// nanoseconds each.
constexpr std::int64_t random_frames_per_match = 50000;
constexpr std::uint64_t random_play_seed = 1;

void RunRandomPlay(benchmark::State& state, ArenaSettings settings)
{
    settings.friction = 1.0;
    std::mt19937_64 random(random_play_seed);
    RunTicks(state, MakeGame(settings), random_frames_per_match, &random);
}

void BM_TickRandomPlayDefaultArena(benchmark::State& state)
{
    RunRandomPlay(state, DefaultArena());
}
BENCHMARK(BM_TickRandomPlayDefaultArena);

void BM_TickRandomPlayTwoBallsTwoObstacles(benchmark::State& state)
{
    RunRandomPlay(state, FullArena());
}
BENCHMARK(BM_TickRandomPlayTwoBallsTwoObstacles);

void BM_KeyPress(benchmark::State& state)
{
    // Each player's two keys and one key nobody uses, in turn, with the untouched controls
    // dialog's bindings.
    constexpr int keys[] = {key_w, key_d, key_up, key_right, key_unbound};
    const KeyBindings bindings;
    Game game = MakeGame(DefaultArena());
    std::size_t i = 0;
    for (auto _ : state) {
        for (const Control control : bindings.ControlsOf(keys[i])) {
            game.Press(control);
        }
        i = i == 4 ? 0 : i + 1;
    }
    benchmark::DoNotOptimize(game.GetPlayers().front().m_dx);
}
BENCHMARK(BM_KeyPress);

void BM_CreateDiscPixmap32(benchmark::State& state)
{
    for (auto _ : state) {
        QPixmap pixmap = tamo::qbbl::CreateDiscPixmap(32, 32, 255, 0, 0);
        benchmark::DoNotOptimize(pixmap);
    }
}
BENCHMARK(BM_CreateDiscPixmap32);

void BM_BuildDefaultGame(benchmark::State& state)
{
    const ArenaSettings settings = DefaultArena();
    for (auto _ : state) {
        Game game = MakeGame(settings);
        benchmark::DoNotOptimize(game);
    }
}
BENCHMARK(BM_BuildDefaultGame);

} // namespace

int main(int argc, char** argv)
{
    // The match needs no display; the disc image is a pixmap, which needs a GUI application.
    // No window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
