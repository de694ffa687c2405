// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CPU cost of one frame of the game window, against a floor: a window of the same size that
// does nothing but paint one opaque pixmap on the same 20 ms timer.
//
// bench_frame [Google Benchmark options]
//   One benchmark per window size. Each repetition runs the floor and the game window for
//   QUABBLE_BENCH_FRAMES frames (default 250) after QUABBLE_BENCH_WARMUP frames (default 25),
//   the two in turn first, and reports the CPU time per frame of each and their ratio; the
//   game's is the benchmark's time. --benchmark_repetitions and the aggregates give the
//   statistics.
// bench_frame game|floor WIDTH HEIGHT FRAMES [WARMUP_FRAMES]
//   One window alone, for an instruction profile; prints its CPU time per frame.
// The platform and the scale come from the environment (QT_QPA_PLATFORM, QT_SCALE_FACTOR).

#include "arena.h"
#include "benchmarkrun.h"
#include "frame.h"
#include "game.h"
#include "keybindings.h"
#include "matchrule.h"
#include "qtarenadialog.h"
#include "qtmaindialog.h"
#include "settings.h"
#include "stylesheet.h"
#include "testsupport/gamewindow.h"
#include "testsupport/onscreen.h"

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using tamo::qbbl::frame_ms;

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The least a window repainted every 20 ms can cost: one opaque blit of its whole area,
// drawn the way the game window draws its background.
class FloorDialog : public QDialog
{
public:
    FloorDialog(int width, int height)
        : m_pixmap(QSize(width, height) * devicePixelRatioF()), m_timer(new QTimer(this))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_pixmap.setDevicePixelRatio(devicePixelRatioF());
        m_pixmap.fill(QColor(1, 1, 1));
        setFixedSize(width, height);
        connect(m_timer, &QTimer::timeout, this, [this] { repaint(); });
        m_timer->start(frame_ms);
    }

    [[nodiscard]] QTimer* frameTimer() const { return m_timer; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(rect(), m_pixmap);
    }

private:
    QPixmap m_pixmap;
    QTimer* m_timer;
};

// The match the menu starts when nothing was changed in its set-up dialogs, in an arena of
// the requested size.
tamo::qbbl::Game DefaultGame(int width, int height)
{
    tamo::qbbl::QtArenaDialog arena_dialog;
    tamo::qbbl::ArenaSettings settings = arena_dialog.getArenaSettings();
    settings.screen_width = width;
    settings.screen_height = height;
    return tamo::qbbl::MakeGame(settings);
}

// Counts the frames of a 20 ms timer and measures the CPU time of exactly the last `frames`
// of them, after `warmup` frames that let caches, fonts and the backing store settle. The CPU
// time between the ends of two frames is all that the process did for the second one.
class FrameCounter : public QObject
{
public:
    FrameCounter(int warmup, int frames, QEventLoop& loop)
        : m_warmup(warmup), m_frames(frames), m_loop(loop)
    {
        m_per_frame.reserve(static_cast<std::size_t>(frames));
    }

    // Connected after the window's own handler, so a frame counts once its repaint is done.
    void Attach(QTimer* timer)
    {
        connect(timer, &QTimer::timeout, this, [this] { OnFrame(); });
    }

    [[nodiscard]] double MeanCpu() const { return (m_cpu_last - m_cpu_first) / m_frames; }
    [[nodiscard]] double MedianCpu() const
    {
        std::vector<double> sorted = m_per_frame;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    [[nodiscard]] double WallPerFrame() const { return m_wall_ns * 1e-9 / m_frames; }

private:
    void OnFrame()
    {
        const double now = CpuSeconds();
        if (m_count == m_warmup) {
            m_cpu_first = now;
            m_wall.start();
        } else if (m_count > m_warmup) {
            m_per_frame.push_back(now - m_cpu_last);
        }
        m_cpu_last = now;
        if (m_count == m_warmup + m_frames) {
            m_wall_ns = m_wall.nsecsElapsed();
            m_loop.quit();
        }
        ++m_count;
    }

    int m_warmup;
    int m_frames;
    QEventLoop& m_loop;
    int m_count = 0;
    double m_cpu_first = 0.0;
    double m_cpu_last = 0.0;
    std::vector<double> m_per_frame;
    qint64 m_wall_ns = 0;
    QElapsedTimer m_wall;
};

struct FrameCost
{
    double mean_cpu_s = 0.0;
    double median_cpu_s = 0.0;
    double wall_s = 0.0;
};

// Shows the window of the mode, runs it for warmup + frames frames and closes it again. An
// empty result when its frame timer never starts.
std::optional<FrameCost> RunWindow(const std::string& mode, int width, int height, int frames,
                                   int warmup)
{
    QEventLoop loop;
    FrameCounter counter(warmup, frames, loop);
    std::unique_ptr<QWidget> window;
    if (mode == "game") {
        // With the names the menu gives a match nobody renamed, drawn beside the counters.
        const tamo::qbbl::Controls controls = tamo::qbbl::KeyBindings::DefaultControls();
        std::vector<QString> names;
        for (const std::string& name : controls.names) {
            names.push_back(QString::fromStdString(name));
        }
        auto game_window = std::make_unique<tamo::qbbl::QtMainDialog>(
            DefaultGame(width, height), nullptr, tamo::qbbl::Pilots{},
            tamo::qbbl::KeyBindings(controls), tamo::qbbl::MatchRule(), names);
        game_window->show();
        game_window->activateWindow();
        // Both players run at the ball, so the frames show a match in play.
        for (int i = 0; i != 3; ++i) {
            for (const int key : {Qt::Key_W, Qt::Key_Up}) {
                testsupport::SendKeyPress(*game_window, key);
                testsupport::SendKeyRelease(*game_window, key);
            }
        }
        // The countdown only delays the first frame; end it now, so that the frame timer runs.
        QTimer* timer = nullptr;
        if (testsupport::EndCountdown(*game_window)) {
            timer = testsupport::FindFrameTimer(*game_window);
        }
        if (timer == nullptr) {
            return std::nullopt;
        }
        counter.Attach(timer);
        window = std::move(game_window);
    } else {
        auto floor_window = std::make_unique<FloorDialog>(width, height);
        counter.Attach(floor_window->frameTimer());
        floor_window->show();
        floor_window->activateWindow();
        window = std::move(floor_window);
    }
    // A window that never ticks must not hang the run.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    limit.start(10000 + (warmup + frames) * frame_ms * 10);
    if (loop.exec() != 0) {
        return std::nullopt;
    }
    return FrameCost{counter.MeanCpu(), counter.MedianCpu(), counter.WallPerFrame()};
}

int EnvInt(const char* name, int fallback)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? fallback : value.toInt();
}

// One repetition: the floor and the game window, back to back under much the same load, in
// turn first so that a drift in the machine's load does not always fall on the same side.
void BM_Frame(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const int frames = EnvInt("QUABBLE_BENCH_FRAMES", 250);
    const int warmup = EnvInt("QUABBLE_BENCH_WARMUP", 25);
    static int repetition = 0;
    for (auto _ : state) {
        const bool floor_first = repetition++ % 2 == 0;
        std::optional<FrameCost> floor;
        std::optional<FrameCost> game;
        if (floor_first) {
            floor = RunWindow("floor", width, height, frames, warmup);
        }
        game = RunWindow("game", width, height, frames, warmup);
        if (!floor_first) {
            floor = RunWindow("floor", width, height, frames, warmup);
        }
        if (!floor || !game) {
            bench::Fail(state, "no frames came within the time limit");
            return;
        }
        state.SetIterationTime(game->mean_cpu_s);
        state.counters["game_us"] = game->mean_cpu_s * 1e6;
        state.counters["floor_us"] = floor->mean_cpu_s * 1e6;
        state.counters["ratio"] = game->mean_cpu_s / floor->mean_cpu_s;
        state.counters["game_median_frame_us"] = game->median_cpu_s * 1e6;
        state.counters["game_wall_ms"] = game->wall_s * 1e3;
    }
}
// 640 x 400 is the arena dialog's default; 1912 x 990 the full screen of a 1920 x 1080 desktop.
BENCHMARK(BM_Frame)
    ->Args({640, 400})
    ->Args({1912, 990})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

int Usage()
{
    std::fprintf(stderr, "usage: bench_frame [benchmark options] | game|floor WIDTH HEIGHT "
                         "FRAMES [WARMUP_FRAMES]\n");
    return 2;
}

// One window alone, for an instruction profile.
int Profile(int argc, char** argv)
{
    if (argc < 5) {
        return Usage();
    }
    const std::string mode = argv[1];
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    const int frames = std::atoi(argv[4]);
    const int warmup = argc > 5 ? std::atoi(argv[5]) : 25;
    if (width <= 0 || height <= 0 || frames <= 0 || warmup < 0) {
        return Usage();
    }
    const std::optional<FrameCost> cost = RunWindow(mode, width, height, frames, warmup);
    if (!cost) {
        std::fprintf(stderr, "bench_frame: no frames came within the time limit\n");
        return 3;
    }
    std::printf("mode=%s frames=%d cpu_us_per_frame=%.1f\n", mode.c_str(), frames,
                cost->mean_cpu_s * 1e6);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setStyleSheet(QString::fromLatin1(tamo::qbbl::style_sheet));
    if (argc > 1 && (std::string(argv[1]) == "game" || std::string(argv[1]) == "floor")) {
        return Profile(argc, argv);
    }
    return bench::RunBenchmarks(argc, argv, &Usage);
}
