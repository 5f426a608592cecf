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
# Doll 0 from the lobby through her skin care (the longest script that plays through on
# the current sequence).
play="$root/content/Scripts/care_doll0.txt"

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

# Memory at the lobby as a player sees it: every frame drawn, so its pictures are on the GPU
# (the start runs above draw the screen only once it is ready).
: > "$work/lobby_rss"
for _ in $(seq "$repeat"); do
    read -r _ rss < <(measure "$work/lobby_drawn.log" "$game" "${game_args[@]}" \
        --data-dir "$work/data" --script "$lobby" --draw-all-frames)
    echo "$rss" >> "$work/lobby_rss"
done
lobby_rss=$(median < "$work/lobby_rss")
# Pictures on the GPU at a run's peak, in MiB (the driver holds their pixels in this process).
texture_peak() { sed -n 's/.*texture stats: peak [0-9]* textures, \([0-9.]*\) MiB.*/\1/p' "$1" | tail -1; }
lobby_textures=$(texture_peak "$work/lobby_drawn.log")

# Doll 0's play: fast (the screen drawn only for screenshots), then drawn every frame. The
# first fast run fills the picture cache; the measured runs start from its copy, as a later
# start of the game would.
measure "$work/cold.log" "$game" "${game_args[@]}" --data-dir "$work/cold" --script "$play" \
    --screenshot-dir "$work/cold_shots" > /dev/null
for run in fast drawn; do
    mkdir -p "$work/$run" && cp -r "$work/cold/PictureCache" "$work/$run/"
done
read -r _ _ < <(measure "$work/fast.log" "$game" "${game_args[@]}" --data-dir "$work/fast" \
    --script "$play" --screenshot-dir "$work/fast_shots")
read -r _ play_rss < <(measure "$work/drawn.log" "$game" "${game_args[@]}" \
    --data-dir "$work/drawn" --script "$play" --screenshot-dir "$work/drawn_shots" \
    --draw-all-frames)
# The whole of doll 0 (skin care, make-up, dress-up, the finale) played by the built-in
# player; the screen is drawn for its one screenshot a step.
mkdir -p "$work/whole" && cp -r "$work/cold/PictureCache" "$work/whole/"
read -r _ whole_rss < <(measure "$work/whole.log" "$game" "${game_args[@]}" \
    --data-dir "$work/whole" --autoplay 1 --seed 11 --screenshot-dir "$work/whole_shots")
play_textures=$(texture_peak "$work/drawn.log")
whole_textures=$(texture_peak "$work/whole.log")
cold_game=$(stat_of "$work/cold.log" "game")
cold_wall=$(stat_of "$work/cold.log" "wall")
game_time=$(stat_of "$work/fast.log" "game")
wall_time=$(stat_of "$work/fast.log" "wall")
slowest=$(stat_of "$work/drawn.log" "slowest shown frame")
slowest_frame=$(sed -n 's/.*(frame \([0-9]*\)).*/\1/p' "$work/drawn.log" | tail -1)

awk -v gs="$game_start" -v es="$empty_start" -v fs="$first_start" -v gr="$game_rss" \
    -v er="$empty_rss" -v pr="$play_rss" -v gt="$game_time" -v wt="$wall_time" \
    -v sl="$slowest" -v sf="$slowest_frame" -v size="$size" -v n="$repeat" \
    -v cg="$cold_game" -v cw="$cold_wall" -v lr="$lobby_rss" -v wr="$whole_rss" \
    -v lt="$lobby_textures" -v pt="$play_textures" -v wtx="$whole_textures" 'BEGIN {
    printf "Velvet Bloom benchmarks, headless %s, median of %d (software GL on this machine)\n", size, n
    line = "%-50s %12s %12s %12s %10s  %s\n"
    printf line, "measure", "game", "baseline", "ratio/diff", "goal", "met"
    r = gs / es
    printf line, "start to an interactive lobby (s)", gs, es, sprintf("%.2fx", r), "<= 2x", (r <= 2 ? "yes" : "no")
    r = fs / es
    printf line, "  first start, empty picture cache (s)", fs, es, sprintf("%.2fx", r), "-", "-"
    d = (lr - er) / 1024
    printf line, "peak resident at the lobby, drawn (MiB)", sprintf("%.1f", lr / 1024), sprintf("%.1f", er / 1024), sprintf("+%.1f", d), "< +64", (d < 64 ? "yes" : "no")
    printf line, "  of it pictures on the GPU (MiB)", lt, "-", "-", "-", "-"
    d = (pr - er) / 1024
    printf line, "peak resident over doll 0 care play, drawn (MiB)", sprintf("%.1f", pr / 1024), sprintf("%.1f", er / 1024), sprintf("+%.1f", d), "< +64", (d < 64 ? "yes" : "no")
    printf line, "  of it pictures on the GPU (MiB)", pt, "-", "-", "-", "-"
    d = (wr - er) / 1024
    printf line, "peak resident over all of doll 0, autoplay (MiB)", sprintf("%.1f", wr / 1024), sprintf("%.1f", er / 1024), sprintf("+%.1f", d), "< +64", (d < 64 ? "yes" : "no")
    printf line, "  of it pictures on the GPU (MiB)", wtx, "-", "-", "-", "-"
    r = gt / wt
    printf line, "doll 0 care play: game time / wall time (s)", gt, wt, sprintf("%.1fx", r), ">= 20x", (r >= 20 ? "yes" : "no")
    r = cg / cw
    printf line, "  first run, empty picture cache (s)", cg, cw, sprintf("%.1fx", r), "-", "-"
    printf line, "slowest frame shown, doll 0 care play (ms)", sl, "-", "frame " sf, "<= 50", (sl + 0 <= 50 ? "yes" : "no")
}'
