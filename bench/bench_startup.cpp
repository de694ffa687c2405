// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up cost: from process start to the first painted frame of the main menu, against an
// empty dialog with the same style sheet, and the peak resident memory of each.
//
// Usage: bench_startup menu|empty|label
// "label" is the empty dialog with one line of text: the least a window that shows any text
// costs, since the first text loads the font configuration.
// The program starts itself again as a child, so that the clock starts before the new process
// exists and the time covers loading the libraries too. The child prints one line: mode,
// platform, window size, milliseconds from the start to the end of each step up to the first
// painted frame, peak resident memory in KiB.

#include "qtmenudialog.h"
#include "stylesheet.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QSize>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

std::int64_t MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

// When each step of the start-up ended, in milliseconds since the clock started.
struct Steps
{
    std::int64_t start_ns = 0;
    double main_ms = 0.0;   // the libraries are loaded and main runs
    double app_ms = 0.0;    // the application object and its style sheet
    double window_ms = 0.0; // the window and everything it owns are built
    double shown_ms = 0.0;  // show() has returned: polished and laid out

    [[nodiscard]] double Now() const { return (MonotonicNs() - start_ns) * 1e-6; }
};

// Waits for the window's first paint event, then for the end of that paint pass (children and
// the flush included), and reports.
class FirstPaint : public QObject
{
public:
    FirstPaint(std::string mode, const Steps& steps) : m_mode(std::move(mode)), m_steps(steps) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            const QSize size = static_cast<QWidget*>(watched)->size();
            QTimer::singleShot(0, this, [this, size] { Report(size); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Report(QSize size)
    {
        const double ms = m_steps.Now();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const QByteArray platform = QGuiApplication::platformName().toLatin1();
        std::printf("mode=%s platform=%s size=%dx%d main_ms=%.2f app_ms=%.2f window_ms=%.2f "
                    "shown_ms=%.2f first_paint_ms=%.2f peak_rss_kib=%ld\n",
                    m_mode.c_str(), platform.constData(), size.width(), size.height(),
                    m_steps.main_ms, m_steps.app_ms, m_steps.window_ms, m_steps.shown_ms, ms,
                    usage.ru_maxrss);
        std::fflush(stdout);
        // Nothing after the first frame is measured; leaving at once also keeps what runs at
        // exit out of an instruction profile of the start-up.
        std::_Exit(0);
    }

    std::string m_mode;
    const Steps& m_steps;
    bool m_seen = false;
};

int RunChild(int argc, char** argv, const std::string& mode, Steps& steps)
{
    QApplication application(argc, argv);
    application.setStyleSheet(QString::fromLatin1(tamo::qbbl::style_sheet));
    steps.app_ms = steps.Now();

    QTimer::singleShot(30000, [] {
        std::fprintf(stderr, "bench_startup: the window was never painted\n");
        std::exit(3);
    });

    FirstPaint first_paint(mode, steps);
    std::unique_ptr<QDialog> window;
    if (mode == "menu") {
        window = std::make_unique<tamo::qbbl::QtMenuDialog>();
    } else {
        window = std::make_unique<QDialog>();
        if (mode == "label") {
            auto* layout = new QVBoxLayout(window.get());
            layout->addWidget(new QLabel(QStringLiteral("Quabble"), window.get()));
        }
    }
    steps.window_ms = steps.Now();
    window->installEventFilter(&first_paint);
    window->show();
    steps.shown_ms = steps.Now();
    return QApplication::exec();
}

int Usage()
{
    std::fprintf(stderr, "usage: bench_startup menu|empty|label\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--child") {
        const std::string mode = argv[2];
        Steps steps;
        steps.start_ns = std::atoll(argv[3]);
        steps.main_ms = steps.Now();
        int child_argc = 1;
        return RunChild(child_argc, argv, mode, steps);
    }
    if (argc != 2) {
        return Usage();
    }
    const std::string mode = argv[1];
    if (mode != "menu" && mode != "empty" && mode != "label") {
        return Usage();
    }

    std::string child_flag = "--child";
    std::string child_mode = mode;
    // The clock starts just before the new process is made.
    std::string start = std::to_string(MonotonicNs());
    char* child_argv[] = {argv[0], child_flag.data(), child_mode.data(), start.data(), nullptr};
    // The same binary, through /proc, so that no path lookup can pick another one.
    char self[] = "/proc/self/exe";
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, child_argv, environ) != 0) {
        std::perror("bench_startup: posix_spawn");
        return 1;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        std::fprintf(stderr, "bench_startup: the child did not exit normally\n");
        return 1;
    }
    return WEXITSTATUS(status);
}
