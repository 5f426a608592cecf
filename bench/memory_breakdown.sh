#!/usr/bin/env bash
# Where the resident memory of doll 0's play goes, at the lobby, a care step, a dress-up step
# and the check-out, beside the empty SDL GLES2 program's peak. Each moment comes from the
# "memory NAME:" line the game logs at a screenshot when VB_MEMORY_REPORT is set. Build first.
#   bench/memory_breakdown.sh [--drawn] [--size WxH]
# --drawn draws every frame, as a window would (about ten times slower).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$root/build/app/velvetbloom"
empty="$root/build/bench/vb_empty_gles"
size=1080x1920
drawn=()
while [[ $# -gt 0 ]]; do
    case "$1" in
        --drawn) drawn=(--draw-all-frames); shift ;;
        --size) size="$2"; shift 2 ;;
        *) echo "usage: $0 [--drawn] [--size WxH]" >&2; exit 2 ;;
    esac
done
for binary in "$game" "$empty"; do
    [[ -x "$binary" ]] || { echo "missing $binary: build first" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
args=(--headless --size "$size" --ads none --seed 11 --autoplay 1)

# The first run fills the picture cache; the measured one starts from a copy of it.
"$game" "${args[@]}" --data-dir "$work/cold" --screenshot-dir "$work/cold_shots" > /dev/null 2>&1
mkdir -p "$work/warm" && cp -r "$work/cold/PictureCache" "$work/warm/"
VB_MEMORY_REPORT=1 /usr/bin/time -f "%M" -o "$work/peak" "$game" "${args[@]}" "${drawn[@]}" \
    --data-dir "$work/warm" --screenshot-dir "$work/shots" > "$work/play.log" 2>&1
/usr/bin/time -f "%M" -o "$work/empty_peak" "$empty" --headless --size "$size" > /dev/null 2>&1

figure() { sed -n "s/.*[:,;] $2 \([0-9.]*\)[,;].*/\1/p" <<< "$1"; }
sum() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a + b }'; }
printf '%-24s %8s %8s %8s %8s %8s %8s %8s %8s %8s\n' moment resident textures \
    "in use" "free" "main" "anon" "driver" "libs" "own"
for moment in lobby_start d0_05_FaceShave d0_15_SelectLip d0_32_CheckOut end_play; do
    line="$(grep "^memory $moment:" "$work/play.log" || true)"
    [[ -n "$line" ]] || { echo "$moment: not reached" >&2; continue; }
    resident=$(sed -n 's/.*resident \([0-9.]*\) MB.*/\1/p' <<< "$line")
    textures=$(sed -n 's/.*textures [0-9]*, \([0-9.]*\) MiB.*/\1/p' <<< "$line")
    in_use=$(sed -n 's/.*malloc in use \([0-9.]*\) MB.*/\1/p' <<< "$line")
    large=$(sed -n 's/.*large blocks \([0-9.]*\) MB.*/\1/p' <<< "$line")
    printf '%-24s %8s %8s %8s %8s %8s %8s %8s %8s %8s\n' "$moment" "$resident" "$textures" \
        "$(sum "$in_use" "$large")" "$(sed -n 's/.*free in arenas \([0-9.]*\) MB.*/\1/p' <<< "$line")" \
        "$(figure "$line" "main heap")" "$(figure "$line" anonymous)" \
        "$(figure "$line" "driver code")" "$(figure "$line" "other files")" \
        "$(figure "$line" "own code")"
done
echo "(MB; textures in MiB; in use: the allocator's blocks, small and large; free: freed but"
echo " kept in its arenas; main/anon: resident heap and anonymous mappings; driver/libs/own: code)"
awk -v game="$(cat "$work/peak")" -v empty="$(cat "$work/empty_peak")" 'BEGIN {
    printf "peak resident: game %.1f MB, empty program %.1f MB, difference %.1f MB\n",
        game / 1024, empty / 1024, (game - empty) / 1024 }'
