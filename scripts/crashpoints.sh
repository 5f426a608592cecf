#!/usr/bin/env bash
# The long crash-point run: every point of the save sequence, then 200 kills (SIGKILL) of the
# real game at random instants of a headless self-played run, each followed by a restart that
# must resume. Prints the points tried and the failures. Usage: scripts/crashpoints.sh [kills] [seed]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake --build "$root/build" --parallel 3 --target vb_crashpoints velvetbloom >/dev/null
exec "$root/build/tests/vb_crashpoints" --game "$root/build/app/velvetbloom" \
    --kills "${1:-200}" --max-ms 3000 --seed "${2:-17}"
