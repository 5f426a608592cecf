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
# The game without the test harness and the tools, from the same build (a few compiles).
"$root/scripts/no-harness-check.sh"
# The browser build, in every run (VB_WEB_CHECKS=0 skips it): scripts/web.sh builds the
# libraries only when its cache folder (VB_WEB_CACHE) lacks them, then the game in build-web/;
# headless Chromium plays one doll against the desktop build and reloads in the middle of one.
# The build with threads doubles the browser part's time on a machine with nothing cached, so
# CI makes it only when its libraries are cached already (VB_WEB_THREADS=1 always makes it);
# when it is there, the page is played cross-origin isolated too, and so is the same build made
# to stop where the page's thread would wait for a worker.
if [[ "${VB_WEB_CHECKS:-1}" != 0 ]]; then
    VB_WEB_THREADS="${VB_WEB_THREADS:-cached}" VB_WEB_STRICT=1 "$root/scripts/web.sh"
    "$root/tests/web/run.sh"
fi
# The sanitizer checks, in every run (VB_SANITIZER_CHECKS=0 skips them): the game and the fuzz
# targets built with clang, ASan, LSan and UBSan in build-san/, each fuzz target for a fixed
# number of runs from a fixed seed, and a five-minute (game time) monkey soak. Any finding or
# leak fails. The long forms are scripts/fuzz.sh and scripts/soak.sh.
if [[ "${VB_SANITIZER_CHECKS:-1}" != 0 ]]; then
    "$root/scripts/sanitize-build.sh"
    "$root/scripts/fuzz.sh" --runs 200000
    python3 "$root/scripts/soak.py" --game "$root/build-san/app/velvetbloom" --minutes 5
fi
