// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CPU cost of one frame of the game window, against a floor: a window of the same size that
// does nothing but paint one opaque pixmap on the same 20 ms timer.
//
// Usage: bench_frame game|floor WIDTH HEIGHT FRAMES [WARMUP_FRAMES]
// Prints one line: mode, platform, scale, size, frames, CPU time per frame (the mean over the
// measured frames, and the median frame) and wall time per frame.
// The platform and the scale come from the environment (QT_QPA_PLATFORM, QT_SCALE_FACTOR).

#include "arena.h"
#include "game.h"
#include "qtarenadialog.h"
#include "qtcontrolsdialog.h"
#include "qtmaindialog.h"
#include "settings.h"
#include "stylesheet.h"
#include "testsupport/gamewindow.h"
#include "testsupport/onscreen.h"

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int frame_ms = 20;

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
    tamo::qbbl::QtControlsDialog controls_dialog;
    tamo::qbbl::ArenaSettings settings = arena_dialog.getArenaSettings();
    settings.screen_width = width;
    settings.screen_height = height;
    const tamo::qbbl::Controls controls = controls_dialog.getControls();
    return tamo::qbbl::Game(settings, controls, tamo::qbbl::CreatePlayers(settings),
                            tamo::qbbl::CreateBalls(settings),
                            tamo::qbbl::CreateObstacles(settings));
}

// Counts the frames of a 20 ms timer and measures the CPU time of exactly the last `frames`
// of them, after `warmup` frames that let caches, fonts and the backing store settle. The CPU
// time between the ends of two frames is all that the process did for the second one.
class FrameCounter : public QObject
{
public:
    FrameCounter(int warmup, int frames) : m_warmup(warmup), m_frames(frames)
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
            QCoreApplication::quit();
        }
        ++m_count;
    }

    int m_warmup;
    int m_frames;
    int m_count = 0;
    double m_cpu_first = 0.0;
    double m_cpu_last = 0.0;
    std::vector<double> m_per_frame;
    qint64 m_wall_ns = 0;
    QElapsedTimer m_wall;
};

int Usage()
{
    std::fprintf(stderr, "usage: bench_frame game|floor WIDTH HEIGHT FRAMES [WARMUP_FRAMES]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setStyleSheet(QString::fromLatin1(tamo::qbbl::style_sheet));

    if (argc < 5) {
        return Usage();
    }
    const std::string mode = argv[1];
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    const int frames = std::atoi(argv[4]);
    const int warmup = argc > 5 ? std::atoi(argv[5]) : 25;
    if ((mode != "game" && mode != "floor") || width <= 0 || height <= 0 || frames <= 0 ||
        warmup < 0) {
        return Usage();
    }

    // A window that never ticks must not hang the run.
    const int limit_ms = 10000 + (warmup + frames) * frame_ms * 10;
    QTimer::singleShot(limit_ms, [] {
        std::fprintf(stderr, "bench_frame: no frames came within the time limit\n");
        std::exit(3);
    });

    FrameCounter counter(warmup, frames);
    std::unique_ptr<QWidget> window;
    if (mode == "game") {
        auto game_window = std::make_unique<tamo::qbbl::QtMainDialog>(DefaultGame(width, height));
        game_window->show();
        game_window->activateWindow();
        // Both players run at the ball, so the frames show a match in play.
        for (int i = 0; i != 3; ++i) {
            testsupport::SendKeyPress(*game_window, Qt::Key_W);
            testsupport::SendKeyPress(*game_window, Qt::Key_Up);
        }
        // The countdown only delays the first frame; end it now, so that the frame timer runs.
        QTimer* timer = nullptr;
        if (testsupport::EndCountdown(*game_window)) {
            timer = testsupport::FindFrameTimer(*game_window);
        }
        if (timer == nullptr) {
            std::fprintf(stderr, "bench_frame: the game window's frame timer did not start\n");
            return 3;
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

    const int status = QApplication::exec();
    if (status != 0) {
        return status;
    }

    const QByteArray platform = QGuiApplication::platformName().toLatin1();
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    std::printf("mode=%s platform=%s scale=%s size=%dx%d frames=%d cpu_us_per_frame=%.1f "
                "median_cpu_us_per_frame=%.1f wall_ms_per_frame=%.3f\n",
                mode.c_str(), platform.constData(), scale.isEmpty() ? "1" : scale.constData(),
                width, height, frames, counter.MeanCpu() * 1e6, counter.MedianCpu() * 1e6,
                counter.WallPerFrame() * 1e3);
    return 0;
}
