// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up cost: from process start to the first painted frame of the main menu, against an
// empty dialog with the same style sheet, and the peak resident memory of each.
//
// bench_startup [Google Benchmark options]
//   One benchmark per window: "menu", "empty" and "label", the empty dialog with one line of
//   text (the least a window that shows any text costs, since the first text loads the font
//   configuration); and "menu_vs_empty", both in turn, for their ratio. Each repetition starts
//   the program again as a child, so that the clock starts before the new process exists and
//   the time covers loading the libraries too. The time to the first painted frame is the
//   benchmark's time; the end of each step before it and the peak resident memory are counters.
// bench_startup --child menu|empty|label START_NS
//   The child: prints one line with the milliseconds from START_NS to the end of each step and
//   its peak resident memory in KiB. Run alone (START_NS 0) for an instruction profile.

#include "benchmarkrun.h"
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
#include <map>
#include <memory>
#include <optional>
#include <spawn.h>
#include <sstream>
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

// The child's line, "key=value" pairs, by key.
using Report = std::map<std::string, std::string>;

std::optional<Report> RunChildProcess(const char* self_path, const std::string& mode)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    std::string program = self_path;
    std::string child_flag = "--child";
    std::string child_mode = mode;
    // The clock starts just before the new process is made.
    std::string start = std::to_string(MonotonicNs());
    char* child_argv[] = {program.data(), child_flag.data(), child_mode.data(), start.data(),
                          nullptr};
    // The same binary, through /proc, so that no path lookup can pick another one.
    char self[] = "/proc/self/exe";
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, child_argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    std::string line;
    if (spawned == 0) {
        char buffer[512];
        ssize_t n = 0;
        while ((n = read(pipe_ends[0], buffer, sizeof buffer)) > 0) {
            line.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(pipe_ends[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    Report report;
    std::istringstream fields(line);
    std::string field;
    while (fields >> field) {
        const auto at = field.find('=');
        if (at != std::string::npos) {
            report[field.substr(0, at)] = field.substr(at + 1);
        }
    }
    return report;
}

double Number(const Report& report, const std::string& key)
{
    const auto found = report.find(key);
    return found == report.end() ? 0.0 : std::atof(found->second.c_str());
}

const char* g_self = nullptr;

void BM_Startup(benchmark::State& state, const std::string& mode)
{
    for (auto _ : state) {
        const std::optional<Report> report = RunChildProcess(g_self, mode);
        if (!report) {
            bench::Fail(state, "the child did not report its first frame");
            return;
        }
        state.SetIterationTime(Number(*report, "first_paint_ms") * 1e-3);
        for (const char* step : {"main_ms", "app_ms", "window_ms", "shown_ms"}) {
            state.counters[step] = Number(*report, step);
        }
        state.counters["peak_rss_mib"] = Number(*report, "peak_rss_kib") / 1024.0;
    }
}
BENCHMARK_CAPTURE(BM_Startup, menu, std::string("menu"))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Startup, empty, std::string("empty"))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Startup, label, std::string("label"))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The menu and the empty dialog back to back, in turn first: the menu's time over the empty
// dialog's, and what the menu adds to the peak resident memory.
void BM_MenuVsEmpty(benchmark::State& state)
{
    static int repetition = 0;
    for (auto _ : state) {
        const bool menu_first = repetition++ % 2 == 0;
        std::optional<Report> menu;
        std::optional<Report> empty;
        if (menu_first) {
            menu = RunChildProcess(g_self, "menu");
        }
        empty = RunChildProcess(g_self, "empty");
        if (!menu_first) {
            menu = RunChildProcess(g_self, "menu");
        }
        if (!menu || !empty) {
            bench::Fail(state, "a child did not report its first frame");
            return;
        }
        const double menu_ms = Number(*menu, "first_paint_ms");
        const double empty_ms = Number(*empty, "first_paint_ms");
        state.SetIterationTime(menu_ms * 1e-3);
        state.counters["time_ratio"] = menu_ms / empty_ms;
        state.counters["rss_added_mib"] =
            (Number(*menu, "peak_rss_kib") - Number(*empty, "peak_rss_kib")) / 1024.0;
    }
}
BENCHMARK(BM_MenuVsEmpty)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int Usage()
{
    std::fprintf(stderr,
                 "usage: bench_startup [benchmark options] | --child menu|empty|label START_NS\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--child") {
        const std::string mode = argv[2];
        if (mode != "menu" && mode != "empty" && mode != "label") {
            return Usage();
        }
        Steps steps;
        steps.start_ns = std::atoll(argv[3]);
        steps.main_ms = steps.Now();
        int child_argc = 1;
        return RunChild(child_argc, argv, mode, steps);
    }
    g_self = argv[0];
    return bench::RunBenchmarks(argc, argv, &Usage);
}
