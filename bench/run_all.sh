#!/usr/bin/env bash
# Runs the game's start, memory and speed benchmarks side by side with an empty SDL program
# that opens an OpenGL ES 2 renderer (bench/baseline), and prints one table. Build first
# (./scripts/build.sh). Figures come from this machine, in this run.
#   bench/run_all.sh [--size WxH] [--repeat N]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$root/build/app/velvetbloom"
empty="$root/build/bench/vb_empty_gles"
size=1080x1920
repeat=3
while [[ $# -gt 0 ]]; do
    case "$1" in
        --size) size="$2"; shift 2 ;;
        --repeat) repeat="$2"; shift 2 ;;
        *) echo "usage: $0 [--size WxH] [--repeat N]" >&2; exit 2 ;;
    esac
done
for binary in "$game" "$empty"; do
    [[ -x "$binary" ]] || { echo "missing $binary: run ./scripts/build.sh" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy VB_FRAME_STATS=1

# Runs a command under /usr/bin/time; prints "wall_seconds peak_kib".
measure() {
    local log="$1"; shift
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" > "$log" 2>&1 || {
        echo "failed: $* (see below)" >&2; tail -5 "$log" >&2; exit 1; }
    cat "$work/time"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
stat_of() { sed -n "s/.*$2 \([0-9.]*\).*/\1/p" "$1" | tail -1; }

game_args=(--headless --size "$size" --ads none)
lobby="$root/content/Scripts/bench_lobby.txt"
play="$root/content/Scripts/play_doll0.txt"

# Cold start: the first start rasterises into an empty picture cache; later starts read it.
measure "$work/first.log" "$game" "${game_args[@]}" --data-dir "$work/data" --script "$lobby" \
    > "$work/first"
: > "$work/game_start"; : > "$work/empty_start"; : > "$work/game_rss"; : > "$work/empty_rss"
for _ in $(seq "$repeat"); do
    read -r wall rss < <(measure "$work/lobby.log" "$game" "${game_args[@]}" \
        --data-dir "$work/data" --script "$lobby")
    echo "$wall" >> "$work/game_start"; echo "$rss" >> "$work/game_rss"
    read -r wall rss < <(measure "$work/empty.log" "$empty" --headless --size "$size")
    echo "$wall" >> "$work/empty_start"; echo "$rss" >> "$work/empty_rss"
done
game_start=$(median < "$work/game_start")
empty_start=$(median < "$work/empty_start")
first_start=$(cut -d' ' -f1 "$work/first")
game_rss=$(median < "$work/game_rss")
empty_rss=$(median < "$work/empty_rss")

# Doll 0's play: fast (the screen drawn only for screenshots), then drawn every frame.
read -r _ _ < <(measure "$work/fast.log" "$game" "${game_args[@]}" --data-dir "$work/fast" \
    --script "$play" --screenshot-dir "$work/fast_shots")
read -r _ play_rss < <(measure "$work/drawn.log" "$game" "${game_args[@]}" \
    --data-dir "$work/drawn" --script "$play" --screenshot-dir "$work/drawn_shots" \
    --draw-all-frames)
game_time=$(stat_of "$work/fast.log" "game")
wall_time=$(stat_of "$work/fast.log" "wall")
slowest=$(stat_of "$work/drawn.log" "slowest shown frame")
slowest_frame=$(sed -n 's/.*(frame \([0-9]*\)).*/\1/p' "$work/drawn.log" | tail -1)

awk -v gs="$game_start" -v es="$empty_start" -v fs="$first_start" -v gr="$game_rss" \
    -v er="$empty_rss" -v pr="$play_rss" -v gt="$game_time" -v wt="$wall_time" \
    -v sl="$slowest" -v sf="$slowest_frame" -v size="$size" -v n="$repeat" 'BEGIN {
    printf "Velvet Bloom benchmarks, headless %s, median of %d (software GL on this machine)\n", size, n
    line = "%-44s %12s %12s %12s %10s  %s\n"
    printf line, "measure", "game", "baseline", "ratio/diff", "goal", "met"
    r = gs / es
    printf line, "start to an interactive lobby (s)", gs, es, sprintf("%.2fx", r), "<= 2x", r <= 2 ? "yes" : "no"
    r = fs / es
    printf line, "  first start, empty picture cache (s)", fs, es, sprintf("%.2fx", r), "-", "-"
    d = (gr - er) / 1024
    printf line, "peak resident at the lobby (MiB)", sprintf("%.1f", gr / 1024), sprintf("%.1f", er / 1024), sprintf("+%.1f", d), "< +64", d < 64 ? "yes" : "no"
    d = (pr - er) / 1024
    printf line, "peak resident over doll 0 play, drawn (MiB)", sprintf("%.1f", pr / 1024), sprintf("%.1f", er / 1024), sprintf("+%.1f", d), "< +64", d < 64 ? "yes" : "no"
    r = gt / wt
    printf line, "doll 0 play: game time / wall time (s)", gt, wt, sprintf("%.1fx", r), ">= 20x", r >= 20 ? "yes" : "no"
    printf line, "slowest frame shown, doll 0 play (ms)", sl, "-", "frame " sf, "<= 50", sl <= 50 ? "yes" : "no"
}'
