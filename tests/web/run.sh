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
# Serves the page in folder `$2` into `$1` (an address file): a plain server, or with --isolated
# the cross-origin isolated one.
serve() {
    local file="$1" folder="$2"
    shift 2
    python3 "$root/scripts/web/serve.py" "$folder" "$@" > "$file" &
    servers+=($!)
    for _ in $(seq 50); do
        [[ -s "$file" ]] && break
        sleep 0.1
    done
}
page="$root/build-web/app"
strict="$root/build-web-threads/app/strict"
serve "$work/plain" "$page"
: > "$work/isolated"
: > "$work/strict"
if [[ -f "$page/velvetbloom-threads.js" ]]; then
    serve "$work/isolated" "$page" 0 --isolated
    # The same build made to stop where the page's thread would wait for a worker, when it is
    # as new as the page's.
    if [[ "$strict/velvetbloom-threads.wasm" -nt "$page/velvetbloom-threads.wasm" ]]; then
        serve "$work/strict" "$strict" 0 --isolated
    fi
fi
node --experimental-websocket --no-warnings "$root/tests/web/play_test.mjs" \
    "$(head -1 "$work/plain")" "$seed" "$progress" "$(head -1 "$work/isolated")" \
    "$(head -1 "$work/strict")"
