#!/usr/bin/env bash
# The game built without the test harness and the tools (VB_HARNESS=OFF), in build-noharness/:
# it builds, its content check passes with the tools' scenes left out, it plays a few headless
# frames, and its --help offers none of the harness's options while refusing them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-noharness"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVB_WERROR=ON -DVB_HARNESS=OFF
cmake --build "$build" --parallel "${VB_JOBS:-$(nproc)}" --target velvetbloom
game="$build/app/velvetbloom"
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
