#!/usr/bin/env bash
# Plays the browser build (build-web/app) in headless Chromium from 127.0.0.1 against the
# desktop build (build/app) with the same seed: tests/web/play_test.mjs. The page is served
# plainly and, when the build with threads was made, cross-origin isolated too.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seed="${1:-7}"
work="$(mktemp -d)"
servers=()
cleanup() {
    for server in "${servers[@]}"; do kill "$server" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
# The desktop's saved progress after one self-played doll.
desktop="$(SDL_AUDIODRIVER=dummy "$root/build/app/velvetbloom" --headless --autoplay 1 \
    --seed "$seed" --data-dir "$work/desktop" 2>&1 | grep '^state checksum')"
progress="$(sed -n 's/.*progress \([0-9a-f]\{16\}\).*/\1/p' <<< "$desktop")"
echo "desktop: $desktop"
# Serves the page into `$1` (an address file): a plain server, or with --isolated the cross-origin
# isolated one.
serve() {
    local file="$1"
    shift
    python3 "$root/scripts/web/serve.py" "$root/build-web/app" "$@" > "$file" &
    servers+=($!)
    for _ in $(seq 50); do
        [[ -s "$file" ]] && break
        sleep 0.1
    done
}
serve "$work/plain"
isolated=""
if [[ -f "$root/build-web/app/velvetbloom-threads.js" ]]; then
    serve "$work/isolated" 0 --isolated
    isolated="$(head -1 "$work/isolated")"
fi
node --experimental-websocket --no-warnings "$root/tests/web/play_test.mjs" \
    "$(head -1 "$work/plain")" "$seed" "$progress" "$isolated"
