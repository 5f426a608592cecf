#!/usr/bin/env bash
# The game built without the test harness and the tools (as VB_HARNESS=OFF builds it):
# it builds, its content check passes with the tools' scenes left out, it plays a few headless
# frames, and its --help offers none of the harness's options while refusing them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# The option only chooses what the app links, so the main build's libraries serve: its
# velvetbloom-noharness target is the game a VB_HARNESS=OFF build makes.
build="$root/build"
[[ -f "$build/CMakeCache.txt" ]] || { echo "no-harness: build first (scripts/build.sh)" >&2; exit 1; }
cmake --build "$build" --parallel "${VB_JOBS:-$(nproc)}" --target velvetbloom-noharness
game="$build/app/velvetbloom-noharness"
"$game" --check-content
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
SDL_AUDIODRIVER=dummy "$game" --headless --frames 30 --data-dir "$data/data" \
    --screenshot-dir "$data/shots"
help="$("$game" --help)"
for option in --script --autoplay --record --replay; do
    if grep -q -- "$option" <<<"$help"; then
        echo "no-harness: --help offers $option" >&2
        exit 1
    fi
    if "$game" --headless --frames 1 --data-dir "$data/data" "$option" 1 >/dev/null 2>&1; then
        echo "no-harness: $option was accepted" >&2
        exit 1
    fi
done
echo "no-harness: the game builds, checks its content and plays without the harness"
