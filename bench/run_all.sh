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
# A figure of the frame stats line: stat_of LOG "game" gives the N of ", game N s".
stat_of() { sed -n "s/.*, $2 \([0-9.]*\) .*/\1/p" "$1" | tail -1; }

game_args=(--headless --size "$size" --ads none --seed 11)
# Ends the moment the lobby's play button can take a tap.
lobby="$root/content/Scripts/bench_lobby.txt"
# Doll 0 from a fresh install through every step of her sequence, by the built-in player.
play=(--autoplay 1)

# Start: a player's first start reads the lobby's pictures shipped with the game (made when it
# was built); a bare first start has neither those nor a picture cache and rasterises them all,
# and a warm start reads the player's own cache that the bare one filled. Each round runs the
# empty program beside them.
for name in first_start bare_start warm_start empty_start game_rss empty_rss empty_frame \
    empty_first_frame; do
    : > "$work/$name"
done
for round in $(seq "$repeat"); do
    read -r wall _ < <(measure "$work/first.log" "$game" "${game_args[@]}" \
        --data-dir "$work/first$round" --script "$lobby")
    echo "$wall" >> "$work/first_start"
    read -r wall _ < <(measure "$work/bare.log" "$game" "${game_args[@]}" \
        --data-dir "$work/lobby$round" --script "$lobby" --no-shipped-pictures)
    echo "$wall" >> "$work/bare_start"
    read -r wall rss < <(measure "$work/lobby.log" "$game" "${game_args[@]}" \
        --data-dir "$work/lobby$round" --script "$lobby")
    echo "$wall" >> "$work/warm_start"; echo "$rss" >> "$work/game_rss"
    read -r wall rss < <(measure "$work/empty.log" "$empty" --headless --size "$size")
    echo "$wall" >> "$work/empty_start"; echo "$rss" >> "$work/empty_rss"
    sed -n 's/^empty frames: slowest \([0-9.]*\) ms.*/\1/p' "$work/empty.log" >> "$work/empty_frame"
    sed -n 's/^empty frames: .*, first \([0-9.]*\) ms/\1/p' "$work/empty.log" \
        >> "$work/empty_first_frame"
done
first_start=$(median < "$work/first_start")
bare_start=$(median < "$work/bare_start")
warm_start=$(median < "$work/warm_start")
empty_start=$(median < "$work/empty_start")
game_rss=$(median < "$work/game_rss")
empty_rss=$(median < "$work/empty_rss")
empty_frame=$(median < "$work/empty_frame")
empty_first_frame=$(median < "$work/empty_first_frame")

# Memory at the lobby as a player sees it: every frame drawn, so its pictures are on the GPU
# (the start runs above draw the screen only once it is ready).
: > "$work/lobby_rss"
for round in $(seq "$repeat"); do
    read -r _ rss < <(measure "$work/lobby_drawn.log" "$game" "${game_args[@]}" \
        --data-dir "$work/lobby$round" --script "$lobby" --draw-all-frames)
    echo "$rss" >> "$work/lobby_rss"
done
lobby_rss=$(median < "$work/lobby_rss")
# Pictures on the GPU at a run's peak, in MiB (software GL holds their pixels in the process).
texture_peak() { sed -n 's/.*texture stats: peak [0-9]* textures, \([0-9.]*\) MiB.*/\1/p' "$1" | tail -1; }
lobby_textures=$(texture_peak "$work/lobby_drawn.log")

# Doll 0's whole play: a first run fills the picture cache; the fast run (the screen drawn
# only for screenshots) and the drawn run (every frame, as a window would) start from copies.
measure "$work/cold.log" "$game" "${game_args[@]}" --data-dir "$work/cold" "${play[@]}" \
    --screenshot-dir "$work/cold_shots" > /dev/null
for run in fast drawn; do
    mkdir -p "$work/$run" && cp -r "$work/cold/PictureCache" "$work/$run/"
done
read -r _ _ < <(measure "$work/fast.log" "$game" "${game_args[@]}" --data-dir "$work/fast" \
    "${play[@]}" --screenshot-dir "$work/fast_shots")
read -r _ play_rss < <(VB_FRAME_STATS=2 measure "$work/drawn.log" "$game" "${game_args[@]}" \
    --data-dir "$work/drawn" "${play[@]}" --screenshot-dir "$work/drawn_shots" \
    --draw-all-frames)
play_textures=$(texture_peak "$work/drawn.log")
cold_game=$(stat_of "$work/cold.log" "game")
cold_wall=$(stat_of "$work/cold.log" "wall")
game_time=$(stat_of "$work/fast.log" "game")
wall_time=$(stat_of "$work/fast.log" "wall")
slowest=$(sed -n 's/.*slowest shown frame \([0-9.]*\) ms.*/\1/p' "$work/drawn.log" | tail -1)
first_frame=$(sed -n 's/.*first shown frame \([0-9.]*\) ms.*/\1/p' "$work/drawn.log" | tail -1)
slowest_frame=$(sed -n 's/.*(frame \([0-9]*\)).*/\1/p' "$work/drawn.log" | tail -1)
slow_count=$(sed -n 's/.*, \([0-9]*\) shown frames over.*/\1/p' "$work/drawn.log" | tail -1)
shown=$(sed -n 's/.*frames (\([0-9]*\) shown).*/\1/p' "$work/drawn.log" | tail -1)

awk -v ws="$warm_start" -v es="$empty_start" -v fs="$first_start" -v bs="$bare_start" -v gr="$game_rss" \
    -v er="$empty_rss" -v pr="$play_rss" -v gt="$game_time" -v wt="$wall_time" \
    -v sl="$slowest" -v ef="$empty_frame" -v sf="$slowest_frame" -v sc="$slow_count" -v sh="$shown" \
    -v size="$size" -v n="$repeat" -v cg="$cold_game" -v cw="$cold_wall" \
    -v lr="$lobby_rss" -v lt="$lobby_textures" -v pt="$play_textures" -v ff="$first_frame" \
    -v eff="$empty_first_frame" 'BEGIN {
    printf "Velvet Bloom benchmarks, headless %s, medians of %d (software GL on this machine)\n", size, n
    line = "%-50s %10s %10s %12s %8s  %s\n"
    printf line, "measure", "game", "empty", "ratio/diff", "goal", "met"
    r = fs / es
    printf line, "start to an interactive lobby, first start (s)", fs, es, sprintf("%.2fx", r), "<= 2x", (r <= 2 ? "met" : "missed")
    r = bs / es
    printf line, "  same, no shipped pictures, empty cache (s)", bs, es, sprintf("%.2fx", r), "-", "-"
    r = ws / es
    printf line, "start to an interactive lobby, warm start (s)", ws, es, sprintf("%.2fx", r), "<= 2x", (r <= 2 ? "met" : "missed")
    d = (lr - er) / 1024
    printf line, "peak resident at the lobby, drawn (MiB)", sprintf("%.1f", lr / 1024), sprintf("%.1f", er / 1024), sprintf("+%.1f", d), "< +64", (d < 64 ? "met" : "missed")
    printf line, "  of it pictures on the GPU (MiB)", lt, "-", "-", "-", "-"
    d = (pr - er) / 1024
    printf line, "peak resident over doll 0 play, drawn (MiB)", sprintf("%.1f", pr / 1024), sprintf("%.1f", er / 1024), sprintf("+%.1f", d), "< +64", (d < 64 ? "met" : "missed")
    printf line, "  of it pictures on the GPU (MiB)", pt, "-", "-", "-", "-"
    if (d >= 64)
        printf "  missed by %.1f MiB: software GL keeps the pictures on the GPU (those just let go a few frames longer), the pixels made ahead and the screen buffers in the process, and the screenshots of this run hold read-back buffers; bench/memory_breakdown.sh and bench/heap_owners.sh split the peak\n", d - 64
    r = gt / wt
    printf line, "doll 0 whole play: game time / wall time (s)", gt, wt, sprintf("%.1fx", r), ">= 20x", (r >= 20 ? "met" : "missed")
    r = cg / cw
    printf line, "  same, first run, empty picture cache (s)", cg, cw, sprintf("%.1fx", r), "-", "-"
    printf line, "slowest shown frame, doll 0 play drawn (ms)", sl, ef, "frame " sf, "<= 50", (sl + 0 <= 50 ? "met" : "missed")
    printf line, "  shown frames over 50 ms, of all shown", sc, "-", sh, "0", (sc + 0 == 0 ? "met" : "missed")
    printf line, "  the first, apart: the driver sets up (ms)", ff, eff, "-", "-", "-"
}'
