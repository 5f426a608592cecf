#!/usr/bin/env bash
# Installs what is missing, builds, checks formatting and content, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install.sh"
"$root/scripts/format.sh" --check
"$root/scripts/build.sh"
"$root/build/app/velvetbloom" --check-content
# The README's play command must start the game: a few headless frames with no sound device.
play_data="$(mktemp -d)"
trap 'rm -rf "$play_data"' EXIT
SDL_AUDIODRIVER=dummy "$root/scripts/play.sh" --headless --frames 30 --data-dir "$play_data"
ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)" --timeout 600
# The sanitizer checks (a second, clang build in build-san/: a few minutes more on a quiet
# machine): each fuzz target for 20 s and a one-minute monkey soak under LeakSanitizer. Opt in
# with VB_SANITIZER_CHECKS=1; the long forms are scripts/fuzz.sh and scripts/soak.sh.
if [[ "${VB_SANITIZER_CHECKS:-0}" == 1 ]]; then
    "$root/scripts/sanitize-build.sh"
    "$root/scripts/fuzz.sh" 20
    python3 "$root/scripts/soak.py" --game "$root/build-san/app/velvetbloom" --minutes 1
fi
