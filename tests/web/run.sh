#!/usr/bin/env bash
# Plays the browser build (build-web/app) in headless Chromium from 127.0.0.1 against the
# desktop build (build/app) with the same seed: tests/web/play_test.mjs.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seed="${1:-7}"
work="$(mktemp -d)"
server=""
cleanup() {
    [[ -n "$server" ]] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# The desktop's saved progress after one self-played doll.
desktop="$(SDL_AUDIODRIVER=dummy "$root/build/app/velvetbloom" --headless --autoplay 1 \
    --seed "$seed" --data-dir "$work/desktop" 2>&1 | grep '^state checksum')"
progress="$(sed -n 's/.*progress \([0-9a-f]\{16\}\).*/\1/p' <<< "$desktop")"
echo "desktop: $desktop"
python3 "$root/tests/web/serve.py" "$root/build-web/app" > "$work/address" &
server=$!
for _ in $(seq 50); do
    [[ -s "$work/address" ]] && break
    sleep 0.1
done
site="$(head -1 "$work/address")"
node --experimental-websocket --no-warnings "$root/tests/web/play_test.mjs" "$site" "$seed" "$progress"
