#!/usr/bin/env bash
# The long end-to-end run: a fresh install played through all eight dolls by the built-in
# player, headless at full size, with its gallery; prints the run figures (wall time against
# game time, peak memory). Then the same check as the test CI runs at the small size.
# Usage: scripts/autoplay_all.sh [OUTPUT_DIR]   (default /tmp/velvetbloom-autoplay)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-/tmp/velvetbloom-autoplay}"
rm -rf "$out/data" "$out/gallery"
mkdir -p "$out"
"$root/build/app/velvetbloom" --headless --size 1080x1920 --autoplay 8 \
    --data-dir "$out/data" --screenshot-dir "$out/gallery" | tee "$out/run.log" |
    grep -E '^(autoplay: (played|doll [0-9]+ done)|frame stats|state checksum|velvetbloom:)'
echo "gallery: $out/gallery/index.html"
ctest --test-dir "$root/build" --output-on-failure \
    -R 'AutoplayTest.AFreshInstallPlaysAllEightDollsToTheRandomDoll' --timeout 7200
