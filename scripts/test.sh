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
