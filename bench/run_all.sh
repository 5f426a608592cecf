#!/usr/bin/env bash
# The game's start, memory, CPU, frame pacing and photo benchmarks, each paired with its floor
# (an empty SDL program with an OpenGL ES 2 renderer, bench/baseline, or for the photo a plain
# SDL program drawing the same textures, bench/photo) and interleaved with it in the same run:
# game, floor, game, floor... The table gives medians of the pairs, their spread and a verdict
# from the ratio (or difference) of the medians; bench/benchtable.py makes it. Windowed rows run
# in one Xvfb server. Build first (./scripts/build.sh). Figures come from this machine, in this
# run: the table names its load.
#   bench/run_all.sh [--repeat N] [--quick] [--play-seconds S] [--size WxH]
#   --repeat N        pairs per row (5)
#   --play-seconds S  game seconds of doll 0 played in a window (100: her care steps; 0: all
#                     of her, about 205 s a pair)
#   --quick           one pair, a 10 s idle window, 30 s of play (a few minutes in all)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$root/build/app/velvetbloom"
empty="$root/build/bench/vb_empty_gles"
photo="$root/build/bench/vb_photo_path"
size=1080x1920
repeat=5
idle_seconds=30
floor_seconds=10
play_seconds=100
args=("$@")
while [[ $# -gt 0 ]]; do
    case "$1" in
        --size) size="$2"; shift 2 ;;
        --repeat) repeat="$2"; shift 2 ;;
        --play-seconds) play_seconds="$2"; shift 2 ;;
        --quick) repeat=1; idle_seconds=10; floor_seconds=5; play_seconds=30; shift ;;
        *) echo "usage: $0 [--repeat N] [--quick] [--play-seconds S] [--size WxH]" >&2; exit 2 ;;
    esac
done
[[ "$repeat" =~ ^[1-9][0-9]*$ ]] || { echo "$0: --repeat takes a count" >&2; exit 2; }
[[ "$play_seconds" =~ ^[0-9]+$ ]] || { echo "$0: --play-seconds takes whole seconds" >&2; exit 2; }
play_limit=()
(( play_seconds == 0 )) || play_limit=(--seconds "$play_seconds")
for binary in "$game" "$empty" "$photo"; do
    [[ -x "$binary" ]] || { echo "missing $binary: run ./scripts/build.sh" >&2; exit 1; }
done
# One X server for every windowed run, the size of the window.
if [[ -z "${VB_BENCH_DISPLAY:-}" ]]; then
    exec env VB_BENCH_DISPLAY=1 xvfb-run -a -s "-screen 0 ${size}x24" "$0" "${args[@]}"
fi
work="$(mktemp -d)"
# VB_BENCH_KEEP=1 keeps the runs' logs and samples for a look afterwards.
if [[ -n "${VB_BENCH_KEEP:-}" ]]; then echo "logs kept in $work" >&2; else trap 'rm -rf "$work"' EXIT; fi
# Anything a run leaves in its working folder stays out of the tree.
cd "$work"
export SDL_AUDIODRIVER=dummy VB_FRAME_STATS=1
load_start="$(cut -d' ' -f1-3 /proc/loadavg)"
started=$SECONDS

# --- How a run is measured --------------------------------------------------------------------

# Runs a command under /usr/bin/time, its output in LOG; prints "wall user sys peak_kib", or
# "fail" (and the log's tail on standard error) when it does not finish well.
timed() {
    local log="$1"; shift
    if /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" > "$log" 2>&1; then
        tail -1 "$work/time"
    else
        echo "failed: $* (its log ends:)" >&2; tail -3 "$log" >&2; echo fail
    fi
}
ticks_per_second=$(getconf CLK_TCK)
# User and system CPU seconds a live process has used so far (all its threads).
cpu_of() { awk -v hz="$ticks_per_second" '{ printf "%.2f\n", ($14 + $15) / hz }' "/proc/$1/stat"; }
now() { date +%s.%N; }
# Starts a command in the background, waits FROM seconds, then measures its CPU over SECONDS of
# wall time and ends it (SIGTERM, as a window's close would). Prints "cpu_per_wall peak_kib",
# or "fail" when the program was gone before the window ended.
cpu_window() {
    local log="$1" from="$2" seconds="$3"; shift 3
    "$@" > "$log" 2>&1 &
    local pid=$! t0; t0=$(now)
    sleep "$(awk -v t0="$t0" -v n="$(now)" -v f="$from" 'BEGIN { d = t0 + f - n; print (d > 0 ? d : 0) }')"
    local c0 w0 c1 w1 peak
    if c0=$(cpu_of "$pid" 2> /dev/null); then
        w0=$(now); sleep "$seconds"
        c1=$(cpu_of "$pid" 2> /dev/null) || c1=""
        w1=$(now)
        peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2> /dev/null || true)
    fi
    kill -TERM "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    if [[ -z "${c1:-}" || -z "${peak:-}" ]]; then
        echo "failed: $* ended before its CPU window did (its log ends:)" >&2; tail -3 "$log" >&2
        echo fail; return
    fi
    awk -v c0="$c0" -v c1="$c1" -v w0="$w0" -v w1="$w1" -v p="$peak" \
        'BEGIN { printf "%.4f %d\n", (c1 - c0) / (w1 - w0), p }'
}
# A figure of a log line: field LOG 'frame stats:' 'game ([0-9.]+) s' gives the last match.
field() { sed -En "/$2/ s/.*$3.*/\1/p" "$1" | tail -1; }
intervals() { field "$1" "^frame intervals \\($2\\)" "$3 ([0-9.]+) ms"; }
# Appends a pair to a row's samples: pair NAME GAME FLOOR ("fail" in either drops the pair, as
# does a figure missing from a log).
pair() { echo "${2:-fail} ${3:-fail}" >> "$work/$1"; }
column() { [[ "$1" == fail ]] && echo fail || echo "$1" | cut -d' ' -f"$2"; }
kib_to_mib() { [[ "$1" == fail ]] && echo fail || awk -v k="$1" 'BEGIN { printf "%.1f\n", k / 1024 }'; }
cpu_per_wall() {
    [[ "$1" == fail ]] && { echo fail; return; }
    echo "$1" | awk '{ printf "%.4f\n", ($1 > 0 ? ($2 + $3) / $1 : 0) }'
}

# --- What is run ------------------------------------------------------------------------------

headless=(--headless --size "$size" --ads none --seed 11)
windowed=(--size "$size" --ads none --seed 11)
# Ends on the first frame where the lobby's play button can take a tap.
lobby="$root/content/Scripts/bench_lobby.txt"
# The still lobby: up within 8 s of the game's clock, then left alone; the CPU window begins
# 10 s after the start and the run is ended when it closes.
printf 'waitfor BtnPlay 8\nwait 600\nquit\n' > "$work/idle.txt"
idle_from=10
floor_from=2

# Doll 0 played once headless by the built-in player, to fill a picture cache the play runs
# copy (they then measure play, not the first rasterisation of every picture).
cold=$(timed "$work/cold.log" "$game" "${headless[@]}" --data-dir "$work/cold" --autoplay 1)
[[ "$cold" != fail ]] || { echo "$0: doll 0 does not play headless" >&2; exit 1; }
with_cache() { rm -rf "$1"; mkdir -p "$1"; cp -r "$work/cold/PictureCache" "$1/"; }

for round in $(seq "$repeat"); do
    echo "round $round of $repeat ($((SECONDS - started)) s)" >&2
    r="$work/r$round"
    # Starts headless: the game draws every frame, as a window would, so its run ends on a
    # drawn frame; the empty program draws one. A first start reads the lobby's pictures shipped
    # with the game, a bare one has neither those nor a cache, a warm one the bare one's cache.
    g=$(timed "$r.first.log" "$game" "${headless[@]}" --draw-all-frames --data-dir "$r.first" \
        --script "$lobby")
    f=$(timed "$r.e1.log" "$empty" --headless --size "$size" --frames 1)
    pair start_first "$(column "$g" 1)" "$(column "$f" 1)"
    g=$(timed "$r.bare.log" "$game" "${headless[@]}" --draw-all-frames --data-dir "$r.bare" \
        --script "$lobby" --no-shipped-pictures)
    f=$(timed "$r.e2.log" "$empty" --headless --size "$size" --frames 1)
    pair start_bare "$(column "$g" 1)" "$(column "$f" 1)"
    cp -r "$r.bare" "$r.warm"
    g=$(timed "$r.warm.log" "$game" "${headless[@]}" --draw-all-frames --data-dir "$r.warm" \
        --script "$lobby")
    f_warm=$(timed "$r.e3.log" "$empty" --headless --size "$size" --frames 1)
    pair start_warm "$(column "$g" 1)" "$(column "$f_warm" 1)"

    # The same in a window.
    g=$(timed "$r.wfirst.log" "$game" "${windowed[@]}" --data-dir "$r.wfirst" --script "$lobby")
    f=$(timed "$r.e4.log" "$empty" --size "$size" --frames 1)
    pair window_first "$(column "$g" 1)" "$(column "$f" 1)"
    cp -r "$r.warm" "$r.wwarm"
    g=$(timed "$r.wwarm.log" "$game" "${windowed[@]}" --data-dir "$r.wwarm" --script "$lobby")
    f=$(timed "$r.e5.log" "$empty" --size "$size" --frames 1)
    pair window_warm "$(column "$g" 1)" "$(column "$f" 1)"

    # The still lobby in a window against the empty program at 60 fps: CPU and peak memory.
    cp -r "$r.warm" "$r.idle"
    g=$(cpu_window "$r.idle.log" "$idle_from" "$idle_seconds" "$game" "${windowed[@]}" \
        --data-dir "$r.idle" --script "$work/idle.txt")
    f=$(cpu_window "$r.e6.log" "$floor_from" "$idle_seconds" "$empty" --size "$size" --fps 60 \
        --seconds $((floor_from + idle_seconds + 5)))
    pair idle_cpu "$(column "$g" 1)" "$(column "$f" 1)"
    pair lobby_memory "$(kib_to_mib "$(column "$g" 2)")" "$(kib_to_mib "$(column "$f" 2)")"

    # Doll 0 played in a window by the built-in player (a filled picture cache; its first
    # --play-seconds of game time, else all of it), against the empty program presenting at
    # 60 fps: CPU per second, frame intervals, peak memory.
    with_cache "$r.play"
    g=$(timed "$r.play.log" "$game" "${windowed[@]}" --data-dir "$r.play" --autoplay 1 \
        "${play_limit[@]}")
    f=$(timed "$r.e7.log" "$empty" --size "$size" --fps 60 --seconds "$floor_seconds")
    pair play_cpu "$(cpu_per_wall "$g")" "$(cpu_per_wall "$f")"
    pair play_memory "$(kib_to_mib "$(column "$g" 4)")" "$(kib_to_mib "$(column "$f" 4)")"
    if [[ "$g" == fail || "$f" == fail ]]; then
        for name in shown_p95 shown_p99 loop_p95 loop_p99 slowest slow_count; do
            pair "$name" fail fail
        done
    else
        for p in p95 p99; do
            pair "shown_$p" "$(intervals "$r.play.log" shown "$p")" "$(intervals "$r.e7.log" shown "$p")"
            pair "loop_$p" "$(intervals "$r.play.log" loop "$p")" "$(intervals "$r.e7.log" shown "$p")"
        done
        pair slowest "$(field "$r.play.log" '^frame stats:' 'slowest shown frame ([0-9.]+) ms')" \
            "$(field "$r.e7.log" '^empty frames:' 'slowest ([0-9.]+) ms')"
        pair slow_count "$(field "$r.play.log" '^frame stats:' ', ([0-9]+) shown frames over')" -
        shown_frames=$(field "$r.play.log" '^frame stats:' '\(([0-9]+) shown\)')
        all_frames=$(field "$r.play.log" '^frame stats:' 'stats: ([0-9]+) frames')
    fi

    # Doll 0's whole play headless, the screen drawn only for screenshots: game time over wall
    # time (no floor: an empty program presenting as many frames draws more than this run) and
    # the peak memory, against the empty program's headless peak of the warm start's pair.
    with_cache "$r.fast"
    g=$(timed "$r.fast.log" "$game" "${headless[@]}" --data-dir "$r.fast" --autoplay 1)
    if [[ "$g" == fail ]]; then
        pair play_speed fail -
    else
        pair play_speed "$(awk -v g="$(field "$r.fast.log" '^frame stats:' 'game ([0-9.]+) s')" \
            -v w="$(field "$r.fast.log" '^frame stats:' 'wall ([0-9.]+) s')" \
            'BEGIN { printf "%.2f\n", (w > 0 ? g / w : 0) }')" -
    fi
    pair headless_memory "$(kib_to_mib "$(column "$g" 4)")" "$(kib_to_mib "$(column "$f_warm" 4)")"
    rm -rf "$r".*/
done

# The photo path: pairs interleaved inside one program.
"$photo" --pairs "$repeat" > "$work/photo.log" 2>&1 || { tail -3 "$work/photo.log" >&2; true; }
sed -En 's/^photo pair [0-9]+: game ([0-9.]+) ms, floor ([0-9.]+) ms/\1 \2/p' "$work/photo.log" \
    > "$work/photo"
photo_note=$(sed -n 's/^photo floor: //p' "$work/photo.log")

# --- The table --------------------------------------------------------------------------------

load_end="$(cut -d' ' -f1-3 /proc/loadavg)"
play_what="(first ${play_seconds} s)"
(( play_seconds == 0 )) && play_what="(all of her)"
renderer=$(sed -n 's/^empty renderer: //p' "$work/r1.e1.log" 2> /dev/null | head -1)
{
    echo "# Velvet Bloom benchmarks at $size, medians of $repeat pairs, each run beside its floor"
    echo "# machine: $(nproc) CPUs, GL renderer ${renderer:-unknown}; load average (1, 5, 15 min) $load_start at the start, $load_end at the end; $((SECONDS - started)) s"
    printf '%s\tratio\t2\ts\t%s\n' \
        "start to a drawn, tappable lobby, first (s)" "$work/start_first" \
        "  same, no shipped pictures, empty cache (s)" "$work/start_bare" \
        "  same, warm start (s)" "$work/start_warm" \
        "  same in a window, first start (s)" "$work/window_first" \
        "  same in a window, warm start (s)" "$work/window_warm" |
        sed '2s/\tratio\t2\t/\tinfo\t0\t/'
    printf '%s\tratio\t0.1\tcores\t%s\n' "still lobby in a window (${idle_seconds} s), CPU (cores)" \
        "$work/idle_cpu"
    printf '%s\tbelow\t64\tMiB\t%s\n' "  peak resident at the still lobby (MiB)" \
        "$work/lobby_memory"
    printf '%s\tratio\t2\tcores\t%s\n' "doll 0 in a window ${play_what}, CPU (cores)" \
        "$work/play_cpu"
    printf '%s\tbelow\t64\tMiB\t%s\n' "  peak resident over it (MiB)" "$work/play_memory"
    printf '%s\tat_most\t20\tms\t%s\n' "  presented frame intervals, p99 (ms)" "$work/shown_p99"
    printf '%s\tinfo\t0\tms\t%s\n' "  presented frame intervals, p95 (ms)" "$work/shown_p95"
    printf '%s\tat_most\t20\tms\t%s\n' "  frame loop intervals, p99 (ms)" "$work/loop_p99"
    printf '%s\tinfo\t0\tms\t%s\n' "  frame loop intervals, p95 (ms)" "$work/loop_p95"
    printf '%s\tat_most\t50\tms\t%s\n' "  slowest shown frame, the first apart (ms)" \
        "$work/slowest"
    printf '%s\tat_most\t0\tcount\t%s\n' "  shown frames over 50 ms" "$work/slow_count"
    printf '%s\tat_least\t20\tx\t%s\n' "doll 0 headless (all), game time / wall time" \
        "$work/play_speed"
    printf '%s\tbelow\t64\tMiB\t%s\n' "  peak resident over her, headless (MiB)" \
        "$work/headless_memory"
    printf '%s\tratio\t1.2\tms\t%s\n' "photo 720x980: draw, read back, JPEG (ms)" "$work/photo"
    echo "# floors: the empty program drawing one frame (starts, headless memory) or presenting at 60 fps"
    echo "# (idle, play: CPU, memory, intervals); the photo's floor replays the game's own clears and draws"
    echo "# with plain SDL (${photo_note:-no figures}); headless speed has none."
    echo "# doll 0 in a window: ${all_frames:-?} frame loop turns, ${shown_frames:-?} presented (last round); CPU is the"
    echo "# whole run's user+sys over its wall time, its start included."
} > "$work/rows"
python3 "$root/bench/benchtable.py" "$work/rows"
