#!/usr/bin/env bash
# The long crash-point run: every point of the save sequence, then 200 kills of the real game at
# random instants of its longest script, each followed by a restart. Prints the points tried and
# the failures. Usage: scripts/crashpoints.sh [kills] [seed]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake --build "$root/build" --target vb_crashpoints velvetbloom >/dev/null
SDL_AUDIODRIVER=dummy "$root/build/tests/vb_crashpoints" --game "$root/build/app/velvetbloom" \
    --script "$root/content/Scripts/play_doll0.txt" --kills "${1:-200}" --seed "${2:-17}"
