#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the benchmarks in Release and runs them all, with repeated runs, and prints tables of
# figures (median, min and max). The X11 rows run under an Xvfb this script starts on a free
# display and stops again. Installs what it needs on a fresh Debian 12 machine.
#
# Environment knobs: RUNS (runs of each configuration, default 7), FRAMES (frames measured per
# run, default 250), STARTUP_RUNS (default 10), PROFILE (0 skips the instruction profiles taken
# with callgrind, default 1), BUILD_DIR (default build-bench).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"

runs="${RUNS:-7}"
frames="${FRAMES:-250}"
startup_runs="${STARTUP_RUNS:-10}"
profile="${PROFILE:-1}"
build_dir="${BUILD_DIR:-$root/build-bench}"

scripts/install-deps.sh bench

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUABBLE_BUILD_BENCHMARKS=ON
cmake --build "$build_dir" --parallel "$(nproc)" --target bench_model bench_frame bench_startup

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
results="$work/results.txt"
: >"$results"

# Prints "median (min–max)" of the numbers on standard input, with the given printf format.
summary() {
    sort -g | awk -v fmt="$1" '
        { v[NR] = $1 }
        END {
            if (NR == 0) { printf "n/a"; exit }
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf fmt " (" fmt "–" fmt ")", m, v[1], v[NR]
        }'
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Reads one "key=value" field out of a result line.
field() {
    tr ' ' '\n' | sed -n "s/^$1=//p"
}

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

echo "== Game model (CPU time per call, ns; $runs repetitions)"
run_or_fail env QT_QPA_PLATFORM=offscreen "$bench/bench_model" \
    --benchmark_repetitions="$runs" --benchmark_enable_random_interleaving=true \
    --benchmark_format=csv >"$work/model.csv"
echo "| Benchmark | CPU ns per call: median (min–max) |"
echo "|---|---|"
for name in $(awk -F, 'NR > 1 && $1 !~ /_(mean|median|stddev|cv)"?$/ { gsub(/"/, "", $1); print $1 }' \
    "$work/model.csv" | awk '!seen[$0]++'); do
    # Columns: name, iterations, real_time, cpu_time, time_unit, ...
    cpu="$(awk -F, -v n="\"$name\"" '$1 == n && $5 ~ /ns/ { print $4 }' "$work/model.csv" | summary "%.1f")"
    echo "| $name | $cpu |"
done
echo

echo "== Frame cost: game window vs floor (CPU µs per frame, user + system)"
for platform in "${platforms[@]}"; do
    for size in 640x400 1912x990; do
        for scale in 1 2; do
            w="${size%x*}"
            h="${size#*x}"
            for run in $(seq 1 "$runs"); do
                # Alternate which one goes first, so that a drift in the machine's load
                # does not always fall on the same side.
                if [ $((run % 2)) -eq 1 ]; then order="game floor"; else order="floor game"; fi
                for mode in $order; do
                    line="$(run_or_fail env QT_QPA_PLATFORM="$platform" QT_SCALE_FACTOR="$scale" \
                        "$bench/bench_frame" "$mode" "$w" "$h" "$frames")"
                    cpu="$(echo "$line" | field cpu_us_per_frame)"
                    echo "frame $platform $size $scale $mode $cpu $run" >>"$results"
                done
            done
        done
    done
done
echo "| Platform | Size | Scale | Game µs/frame | Floor µs/frame | Ratio of medians | Ratio within each run pair |"
echo "|---|---|---|---|---|---|---|"
for platform in "${platforms[@]}"; do
    for size in 640x400 1912x990; do
        for scale in 1 2; do
            pick() {
                awk -v p="$platform" -v s="$size" -v c="$scale" -v m="$1" \
                    '$1 == "frame" && $2 == p && $3 == s && $4 == c && $5 == m { print $6 }' "$results"
            }
            game="$(pick game | summary "%.0f")"
            floor="$(pick floor | summary "%.0f")"
            ratio="$(awk -v g="$(pick game | median)" -v f="$(pick floor | median)" \
                'BEGIN { printf "%.2f", g / f }')"
            # The game and the floor of one run ran back to back, under much the same load.
            paired="$(awk -v p="$platform" -v s="$size" -v c="$scale" '
                $1 == "frame" && $2 == p && $3 == s && $4 == c { cpu[$5, $7] = $6; runs[$7] = 1 }
                END { for (r in runs) if (cpu["floor", r] > 0) print cpu["game", r] / cpu["floor", r] }
            ' "$results" | summary "%.2f")"
            echo "| $platform | $size | $scale | $game | $floor | $ratio | $paired |"
        done
    done
done
echo

echo "== Start-up: process start to the first painted frame, and peak resident memory"
for platform in "${platforms[@]}"; do
    for run in $(seq 1 "$startup_runs"); do
        for mode in menu empty label; do
            line="$(run_or_fail env QT_QPA_PLATFORM="$platform" QT_SCALE_FACTOR=1 \
                "$bench/bench_startup" "$mode")"
            steps=""
            for key in first_paint_ms peak_rss_kib main_ms app_ms window_ms shown_ms; do
                steps="$steps $(echo "$line" | field "$key")"
            done
            echo "startup $platform $mode$steps $(echo "$line" | field size)" >>"$results"
        done
    done
done
# Prints one column of the start-up results of the current platform and window.
pick_startup() {
    awk -v p="$platform" -v m="$mode" -v col="$1" \
        '$1 == "startup" && $2 == p && $3 == m { print $col }' "$results"
}
echo "| Platform | Window | First paint ms | Peak RSS MiB |"
echo "|---|---|---|---|"
for platform in "${platforms[@]}"; do
    for mode in menu empty label; do
        ms="$(pick_startup 4 | summary "%.1f")"
        rss="$(pick_startup 5 | awk '{ print $1 / 1024 }' | summary "%.1f")"
        echo "| $platform | $mode | $ms | $rss |"
    done
done
echo
echo "Where the start-up time goes: medians, in ms since the clock started, of the end of each step."
echo
echo "| Platform | Window | Size | Libraries loaded, main runs | Application and style sheet | Window built | Shown | First frame painted |"
echo "|---|---|---|---|---|---|---|---|"
for platform in "${platforms[@]}"; do
    for mode in menu empty label; do
        size="$(pick_startup 10 | head -n 1)"
        echo "| $platform | $mode | $size | $(pick_startup 6 | median) | $(pick_startup 7 | median) | $(pick_startup 8 | median) | $(pick_startup 9 | median) | $(pick_startup 4 | median) |"
    done
done
echo
echo "| Platform | Menu / empty, time (medians) | Menu − empty, peak RSS MiB (medians) |"
echo "|---|---|---|"
for platform in "${platforms[@]}"; do
    med() {
        awk -v p="$platform" -v m="$1" -v col="$2" \
            '$1 == "startup" && $2 == p && $3 == m { print $col }' "$results" | median
    }
    awk -v p="$platform" -v mt="$(med menu 4)" -v et="$(med empty 4)" \
        -v mr="$(med menu 5)" -v er="$(med empty 5)" \
        'BEGIN { printf "| %s | %.2f | %.1f |\n", p, mt / et, (mr - er) / 1024 }'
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
