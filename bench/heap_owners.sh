#!/usr/bin/env bash
# Who owns the heap at a moment of doll 0's play: runs the built-in player under heaptrack, ends
# the game on the spot after SECONDS of game time (as a crash would, so nothing is freed) and
# groups what is still allocated by owner (bench/heap_owners.py). Build first; heaptrack slows
# the game down a few times.
#   bench/heap_owners.sh SECONDS [--drawn]
# e.g. 52: a care step (FaceShave), 125: a dress-up step (SelectLip), 204: the check-out.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$root/build/app/velvetbloom"
[[ $# -ge 1 && "$1" =~ ^[0-9.]+$ ]] || { echo "usage: $0 SECONDS [--drawn]" >&2; exit 2; }
seconds="$1"
drawn=()
[[ "${2:-}" == "--drawn" ]] && drawn=(--draw-all-frames)
command -v heaptrack > /dev/null || { echo "heaptrack is not installed" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
args=(--headless --size 1080x1920 --ads none --seed 11 --autoplay 1)

"$game" "${args[@]}" --data-dir "$work/cold" --screenshot-dir "$work/cold_shots" > /dev/null 2>&1
mkdir -p "$work/warm" && cp -r "$work/cold/PictureCache" "$work/warm/"
printf 'wait %s\nkill\n' "$seconds" > "$work/moment.txt"
heaptrack -o "$work/heap" "$game" "${args[@]}" "${drawn[@]}" --data-dir "$work/warm" \
    --screenshot-dir "$work/shots" --script "$work/moment.txt" > "$work/play.log" 2>&1
grep "^autoplay: doll" "$work/play.log" | tail -1
heaptrack_print -f "$work"/heap.* --print-peaks 0 --print-allocators 0 --print-temporary 0 \
    --print-leaks 0 --flamegraph-cost-type leaked -F "$work/stacks" > /dev/null 2>&1
python3 "$root/bench/heap_owners.py" "$work/stacks"
