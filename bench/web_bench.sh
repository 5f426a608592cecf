#!/usr/bin/env bash
# The browser build against an empty SDL2 OpenGL ES 2 page built the same way, side by side in
# one run of the same headless Chromium: frames per second and the slowest frame (lobby, a care
# step), page load to an interactive lobby, and the gzipped bytes of a first visit.
#   bench/web_bench.sh        (after scripts/web.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-web"
deps="$(sed -n 's/^VB_WEB_DEPS:PATH=//p' "$build/CMakeCache.txt")"
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
export EM_CACHE="${VB_WEB_CACHE:-$HOME/.cache/velvetbloom-web}/emcache"
empty="$build/empty"
mkdir -p "$empty"
em++ -std=c++20 -O3 "$root/bench/web/EmptyPage.cpp" -I"$deps/include" -I"$deps/include/SDL2" \
    "$deps/lib/libSDL2.a" -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 \
    -lidbfs.js --pre-js "$root/app/web/pre.js" \
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@$root/app/web/library-functions.json" -o "$empty/empty.js"
sed 's/velvetbloom\.js/empty.js/' "$root/app/web/index.html" > "$empty/index.html"
work="$(mktemp -d)"
server=""
cleanup() {
    [[ -n "$server" ]] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
python3 "$root/scripts/web/serve.py" "$build" > "$work/address" &
server=$!
for _ in $(seq 50); do
    [[ -s "$work/address" ]] && break
    sleep 0.1
done
node --experimental-websocket --no-warnings "$root/bench/web_bench.mjs" "$(head -1 "$work/address")" \
    "$build/app" "$empty"
