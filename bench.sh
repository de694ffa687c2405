#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the benchmarks in Release and runs them all, each repeated, and prints Google
# Benchmark's aggregates of the repetitions (mean, median, standard deviation and coefficient of
# variation). The X11 figures come from an Xvfb this script starts on a free display and stops
# again. Installs what it needs on a fresh Debian 12 machine.
#
# Environment knobs: RUNS (repetitions of the model and frame benchmarks, default 7), FRAMES
# (frames measured per repetition, default 250), STARTUP_RUNS (default 10), PROFILE (0 skips the
# instruction profiles taken with callgrind, default 1), BUILD_DIR (default build-bench).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"

runs="${RUNS:-7}"
frames="${FRAMES:-250}"
startup_runs="${STARTUP_RUNS:-10}"
profile="${PROFILE:-1}"
build_dir="${BUILD_DIR:-$root/build-bench}"

scripts/install-deps.sh bench

# The "bench" preset of CMakePresets.json, in BUILD_DIR.
cmake --preset bench -B "$build_dir"
cmake --build "$build_dir" --parallel "$(nproc)" --target bench_model bench_computer bench_replay bench_frame bench_scorepaint bench_startup

bench="$build_dir/bench"
work="$(mktemp -d)"
# shellcheck source=SCRIPTDIR/scripts/sessions/x11.sh
source "$root/scripts/sessions/x11.sh"
x11_cleanup_on_exit "$work"

# Nothing from the caller's desktop may change the scale or the platform of a run.
unset QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
log="$work/stderr.log"

run_or_fail() {
    if ! "$@" 2>>"$log"; then
        echo "bench.sh: failed: $*" >&2
        tail -n 20 "$log" >&2
        exit 1
    fi
}

platforms=(offscreen)
# Big enough for the largest window at scale 2 (3824 x 1980 device pixels).
if x11_start_server "$work" 3840x2160x24; then
    platforms+=(xcb)
else
    echo "bench.sh: could not start Xvfb; offscreen figures only" >&2
fi

echo "== Machine"
echo "nproc: $(nproc)"
echo "CPU: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
echo "Qt: $(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo unknown)"
echo "Compiler: $(c++ --version | head -n 1)"
echo "Load average at start: $(cut -d ' ' -f 1-3 /proc/loadavg)"
echo "Runs: $runs per configuration, $frames frames per run; start-up: $startup_runs runs"
echo

# Google Benchmark's own statistics over the repetitions, and only those.
aggregates=(--benchmark_report_aggregates_only=true --benchmark_color=false)

echo "== Game model, computer player and replays (time per call; $runs repetitions)"
for program in bench_model bench_computer bench_replay; do
    run_or_fail env QT_QPA_PLATFORM=offscreen "$bench/$program" \
        --benchmark_repetitions="$runs" --benchmark_enable_random_interleaving=true "${aggregates[@]}"
done
echo

echo "== Frame cost: game window vs floor (CPU µs per frame, user + system; $runs repetitions of $frames frames)"
echo "Time is the game window's; game_us and floor_us the two windows' in the same repetition,"
echo "ratio the game's over the floor's."
for platform in "${platforms[@]}"; do
    for scale in 1 2; do
        echo
        echo "-- $platform, scale $scale"
        run_or_fail env QT_QPA_PLATFORM="$platform" QT_SCALE_FACTOR="$scale" \
            QUABBLE_BENCH_FRAMES="$frames" "$bench/bench_frame" \
            --benchmark_repetitions="$runs" "${aggregates[@]}"
    done
done
echo

echo "== The score and the goal cue painted onto an image of the window (CPU µs per frame; $runs repetitions)"
echo "cue:0 is the score at rest, cue:1 each frame of the second after a goal in turn."
run_or_fail env QT_QPA_PLATFORM=offscreen "$bench/bench_scorepaint" \
    --benchmark_repetitions="$runs" "${aggregates[@]}"
echo

echo "== Start-up: process start to the first painted frame, and peak resident memory ($startup_runs repetitions)"
echo "Time is the first painted frame; main_ms, app_ms, window_ms and shown_ms the ends of the"
echo "steps before it (libraries loaded and main running, application and style sheet, window"
echo "built, shown), in ms since the clock started; time_ratio the menu's over the empty dialog's"
echo "in the same repetition, rss_added_mib what the menu adds to the peak resident memory."
for platform in "${platforms[@]}"; do
    echo
    echo "-- $platform"
    run_or_fail env QT_QPA_PLATFORM="$platform" QT_SCALE_FACTOR=1 "$bench/bench_startup" \
        --benchmark_repetitions="$startup_runs" "${aggregates[@]}"
done
echo

# Instruction counts do not depend on the machine's load, so they show where the time goes
# even when the CPU times above are noisy.
callgrind_total() {
    sed -n 's/^summary: *//p' "$1"
}

# Inclusive instructions and calls of each function called straight from the given function,
# as "name<TAB>instructions<TAB>calls". Reads to the end: an early exit would break the pipe.
callees_of() {
    callgrind_annotate --inclusive=yes --tree=calling --threshold=100 "$1" 2>/dev/null | awk -v f="$2" '
        !done && index($0, "*  ???:" f) { inside = 1; next }
        inside && /^$/ { inside = 0; done = 1 }
        inside && /  >   / {
            ir = $1; gsub(/,/, "", ir)
            line = $0
            sub(/^.*  >   (\?\?\?:)?/, "", line)
            calls = line; sub(/^.* \(/, "", calls); sub(/x\).*$/, "", calls); gsub(/,/, "", calls)
            name = line; sub(/ \([0-9,]+x\).*$/, "", name)
            print name "\t" ir "\t" calls
        }'
}

# Inclusive instructions of one function, by its name as callgrind prints it.
inclusive_of() {
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
        awk -v f="$2" '!found && (index($0, "???:" f " [") || index($0, ":" f " [")) { ir = $1; gsub(/,/, "", ir); print ir; found = 1 }'
}

if [ "$profile" != "0" ]; then
    echo "== Instruction profile (callgrind, offscreen, 640x400, scales 1 and 2)"
    short=100
    long=300
    for scale in 1 2; do
        for mode in game floor; do
            for n in $short $long; do
                run_or_fail env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale valgrind --tool=callgrind \
                    --callgrind-out-file="$work/frame.$mode.$scale.$n.cg" \
                    "$bench/bench_frame" "$mode" 640 400 "$n" >/dev/null
            done
        done
    done
    frames_apart=$((long - short))
    echo "Instructions per frame: the difference between runs of $long and $short frames, divided by $frames_apart."
    echo
    echo "| Window | Scale | Instructions per frame |"
    echo "|---|---|---|"
    for scale in 1 2; do
        for mode in game floor; do
            a="$(callgrind_total "$work/frame.$mode.$scale.$short.cg")"
            b="$(callgrind_total "$work/frame.$mode.$scale.$long.cg")"
            echo "| $mode | $scale | $(( (b - a) / frames_apart )) |"
        done
    done
    echo
    echo "Where the game window's paint goes, per frame (instructions, inclusive):"
    echo
    echo "| Scale | Called from the paint handler | Instructions per frame |"
    echo "|---|---|---|"
    paint="tamo::qbbl::QtMainDialog::paintEvent("
    # One painter per paint: its constructor counts the paints.
    paints() { awk -F '\t' 'index($1, "QPainter::QPainter(") { n += $3 } END { print n + 0 }' "$1"; }
    for scale in 1 2; do
        callees_of "$work/frame.game.$scale.$short.cg" "$paint" >"$work/paint.short"
        callees_of "$work/frame.game.$scale.$long.cg" "$paint" >"$work/paint.long"
        paints_apart=$(( $(paints "$work/paint.long") - $(paints "$work/paint.short") ))
        awk -F '\t' -v paints="$paints_apart" -v scale="$scale" '
            NR == FNR { before[$1] = $2; next }
            { per = ($2 - before[$1]) / (paints > 0 ? paints : 1); if (per >= 500) printf "| %s | %s | %.0f |\n", scale, $1, per }
        ' "$work/paint.short" "$work/paint.long" | sort -t '|' -k4 -n -r
    done
    echo

    echo "== Instruction profile of the start-up (callgrind, offscreen; process start to first paint)"
    echo
    echo "| Window | All instructions | Font set-up (QFontDatabasePrivate::load) | Dynamic linking (_dl_start) |"
    echo "|---|---|---|---|"
    for mode in menu empty label; do
        out="$work/startup.$mode.cg"
        run_or_fail env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 valgrind --tool=callgrind \
            --callgrind-out-file="$out" "$bench/bench_startup" --child "$mode" 0 >/dev/null
        fonts="$(inclusive_of "$out" "QFontDatabasePrivate::load(QFontPrivate const*, int)")"
        linking="$(inclusive_of "$out" "_dl_start")"
        echo "| $mode | $(callgrind_total "$out") | ${fonts:-0} | ${linking:-0} |"
    done
    echo
fi

echo "Load average at end: $(cut -d ' ' -f 1-3 /proc/loadavg)"
