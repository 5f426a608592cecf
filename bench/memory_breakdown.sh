#!/usr/bin/env bash
# Where the resident memory of doll 0's play goes, at the lobby, a care step, a dress-up step
# the check-out and the end, then at the game's highest resident and the empty SDL GLES2
# program's, column by column, and the difference. Each moment comes from the "memory NAME:" line
# the game logs at a screenshot when VB_MEMORY_REPORT is set ("peak": the frame end nearest the
# highest resident); the empty program logs its own after its last frame. Build first.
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
VB_MEMORY_REPORT=1 /usr/bin/time -f "%M" -o "$work/empty_peak" "$empty" --headless --size "$size" \
    > "$work/empty.log" 2>&1

# The columns of one "memory" line: resident, textures, in use, free, main, anon, driver, libs, own.
columns() {
    local line="$1"
    figure() { sed -n "s/.*[:,;] $1 \([0-9.]*\)[,;].*/\1/p" <<< "$line"; }
    local in_use large
    in_use=$(sed -n 's/.*malloc in use \([0-9.]*\) MB.*/\1/p' <<< "$line")
    large=$(sed -n 's/.*large blocks \([0-9.]*\) MB.*/\1/p' <<< "$line")
    echo "$(sed -n 's/.*resident \([0-9.]*\) MB.*/\1/p' <<< "$line")" \
        "$(sed -n 's/.*textures [0-9]*, \([0-9.]*\) MiB.*/\1/p' <<< "$line" | grep . || echo 0)" \
        "$(awk -v a="$in_use" -v b="$large" 'BEGIN { printf "%.1f", a + b }')" \
        "$(sed -n 's/.*free in arenas \([0-9.]*\) MB.*/\1/p' <<< "$line")" \
        "$(figure "main heap")" "$(figure anonymous)" "$(figure "driver code")" \
        "$(figure "other files")" "$(figure "own code")" \
        "$(sed -n 's/.* \([0-9]*\) arenas.*/\1/p' <<< "$line")"
}
row() { printf '%-24s %8s %8s %8s %8s %8s %8s %8s %8s %8s %7s\n' "$@"; }
row moment resident textures "in use" "free" "main" "anon" "driver" "libs" "own" arenas
for moment in lobby_start d0_05_FaceShave d0_15_SelectLip d0_32_CheckOut end_play peak; do
    line="$(grep "^memory $moment:" "$work/play.log" | tail -1 || true)"
    [[ -n "$line" ]] || { echo "$moment: not reached" >&2; continue; }
    # shellcheck disable=SC2046
    row "$moment" $(columns "$line")
done
peak_line="$(grep "^memory peak:" "$work/play.log" | tail -1 || true)"
empty_line="$(grep "^memory empty:" "$work/empty.log" || true)"
if [[ -n "$empty_line" ]]; then
    # shellcheck disable=SC2046
    row "empty program" $(columns "$empty_line")
    if [[ -n "$peak_line" ]]; then
        read -r -a game_columns <<< "$(columns "$peak_line")"
        read -r -a empty_columns <<< "$(columns "$empty_line")"
        difference=()
        for i in "${!game_columns[@]}"; do
            difference+=("$(awk -v a="${game_columns[$i]}" -v b="${empty_columns[$i]}" \
                'BEGIN { printf "%+.1f", a - b }')")
        done
        row "peak - empty" "${difference[@]::9}" "${difference[9]%.0}"
    fi
fi
echo "(MB; textures in MiB; in use: the allocator's blocks, small and large; free: freed but"
echo " kept in its arenas; main/anon: resident heap and anonymous mappings; driver/libs/own: code;"
echo " peak: the frame end nearest the game's highest resident)"
awk -v game="$(cat "$work/peak")" -v empty="$(cat "$work/empty_peak")" 'BEGIN {
    printf "peak resident: game %.1f MB, empty program %.1f MB, difference %.1f MB\n",
        game / 1024, empty / 1024, (game - empty) / 1024 }'
