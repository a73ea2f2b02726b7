#!/usr/bin/env bash
# Builds the benchmarks optimised and prints every figure with its target.
# Start-up runs as whole processes under a virtual X server (or the current display), and
# its instructions are counted under callgrind, each program in a private world.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages xvfb xauth time valgrind dbus-daemon python3
cmake --preset bench >/dev/null || fail "configure failed (cmake --preset bench)"
cmake --build --preset bench -j "${ZUMPO_JOBS:-$(nproc)}" >/dev/null || fail "build failed (preset bench)"
bin=$PWD/build/bench/bench
runs=${BENCH_RUNS:-15}

if [ -z "${DISPLAY:-}" ] && [ -z "${BENCH_IN_XVFB:-}" ]; then
    BENCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

# median of numbers on stdin
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One process start: prints "milliseconds peak-RSS-kilobytes".
one_start() {
    local out t0 t1
    out=$(mktemp)
    t0=$(date +%s%N)
    /usr/bin/time -f %M -o "$out" "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    echo "$(( (t1 - t0) / 1000 )) $(tail -n 1 "$out")"
    rm -f "$out"
}

figures() {
    local label=$1; shift
    local times rss i
    times=$(mktemp); rss=$(mktemp)
    "$@" >/dev/null 2>&1 || true # warm the caches once
    for ((i = 0; i < runs; i++)); do
        read -r t m < <(one_start "$@")
        echo "$t" >>"$times"; echo "$m" >>"$rss"
    done
    echo "$(median <"$times") $(median <"$rss")"
    rm -f "$times" "$rss"
}

echo "== start-up, $runs runs each (display ${DISPLAY})"
read -r base_us base_kb < <(figures baseline "$bin/bench_baseline_window")
read -r text_us text_kb < <(figures baseline "$bin/bench_baseline_window" text)
read -r app_us app_kb < <(figures program "$bin/bench_startup_probe" splash)
awk -v b="$base_us" -v a="$app_us" -v bk="$base_kb" -v ak="$app_kb" -v t="$text_us" -v tk="$text_kb" 'BEGIN {
    printf "%-52s %12.3f ms\n", "start-up: bare Qt window (median)", b / 1000
    printf "%-52s %12.3f ms  (%d KB)\n", "start-up: bare window with one line of text", t / 1000, tk
    printf "%-52s %12.3f ms\n", "start-up: program until the splash is exposed", a / 1000
    r = a / b; printf "%-52s %12.3f     (target <= 1.2): %s\n", "start-up: ratio to the bare window", r, r <= 1.2 ? "ok" : "MISSED"
    printf "%-52s %12.3f\n", "start-up: ratio to the window with text", a / t
    printf "%-52s %12d KB\n", "peak RSS: bare Qt window (median)", bk
    printf "%-52s %12d KB\n", "peak RSS: program", ak
    r = ak / bk; printf "%-52s %12.3f     (target <= 1.25): %s\n", "peak RSS: ratio", r, r <= 1.25 ? "ok" : "MISSED"
}'
menu=$(for ((i = 0; i < runs; i++)); do "$bin/bench_startup_probe" menu 2>/dev/null; done | median)
printf "%-52s %12.3f ms\n" "splash timer fired -> main menu exposed (median)" "$menu"
echo "== start-up instructions (callgrind, main process, after one warm-up run)"
bench/startup_instructions.py "$bin" || fail "counting the start-up instructions failed"

echo "== generator"
"$bin/bench_generator"
echo "== diagnosis of a wrong answer"
"$bin/bench_diagnosis"
echo "== the learner's record (a file in build/bench)"
"$bin/bench_record" "$PWD/build/bench"
echo "== My progress (offscreen, its record in build/bench)"
QT_QPA_PLATFORM=offscreen "$bin/bench_progress" "$PWD/build/bench" 2>/dev/null
echo "== windows (offscreen)"
status=0
QT_QPA_PLATFORM=offscreen "$bin/bench_windows" 2>/dev/null || status=1

# Each in a process of its own: one's pixmap cache must not fill the next one's.
cycles=${BENCH_MEMORY_CYCLES:-2000}
echo "== memory: heap in use over $cycles openings (offscreen), growth per cycle after the first 200"
for mode in plain palette shared; do
    BENCH_MEMORY_CYCLES=$cycles QT_QPA_PLATFORM=offscreen "$bin/bench_bare_window_memory" "$mode" 2>/dev/null || status=1
done
for what in menu d1 d4 d5 box tour; do
    BENCH_MEMORY_CYCLES=$cycles QT_QPA_PLATFORM=offscreen "$bin/bench_memory" "$what" 2>/dev/null || status=1
done
exit "$status"
