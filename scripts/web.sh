#!/usr/bin/env bash
# The game in a browser. Installs what is missing (emscripten, chromium, tcl), builds the
# libraries from Debian's source packages once into a cache folder outside the clone
# (VB_WEB_CACHE, default ~/.cache/velvetbloom-web; reused while their versions stay the same),
# then builds the game into build-web/app: the build without threads and the one with them,
# which the page loads when it is cross-origin isolated. With --serve it serves the page on
# 127.0.0.1 with the isolation headers (the build with threads runs); --no-isolation serves it
# as a plain static server would (the one without threads runs).
#   scripts/web.sh [--serve [PORT]] [--no-isolation]
# VB_WEB_THREADS: 1 (default) builds the variant with threads; 0 does not; "cached" builds it
# only when its libraries are in the cache already (CI: see README). VB_WEB_STRICT=1 also
# builds that variant made to stop where the page's thread would wait for a worker, for the
# tests (build-web-threads/app/strict).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
serve=0
port=8125
isolated=--isolated
while [[ $# -gt 0 ]]; do
    case "$1" in
        --serve)
            serve=1
            if [[ "${2:-}" =~ ^[0-9]+$ ]]; then
                port="$2"
                shift
            fi
            ;;
        --no-isolation) isolated="" ;;
        *)
            echo "usage: scripts/web.sh [--serve [PORT]] [--no-isolation]" >&2
            exit 2
            ;;
    esac
    shift
done
"$root/scripts/install.sh" --web
export VB_WEB_CACHE="${VB_WEB_CACHE:-$HOME/.cache/velvetbloom-web}"
mkdir -p "$VB_WEB_CACHE"
# This machine's Node is not Debian's: emscripten's tools need Debian's Node modules.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
# The compiler's own library cache, writable by any user.
export EM_CACHE="$VB_WEB_CACHE/emcache"
if [[ ! -d "$EM_CACHE/sysroot" ]]; then
    mkdir -p "$EM_CACHE"
    cp -a /usr/share/emscripten/cache/. "$EM_CACHE/"
fi
page="$root/build-web/app"
# Configures (when the libraries changed) and builds one variant into the page's folder.
build_variant() {
    local build="$1" deps="$2"
    shift 2
    if [[ ! -f "$build/CMakeCache.txt" ]] || ! grep -q "VB_WEB_DEPS:PATH=$deps\$" "$build/CMakeCache.txt"; then
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
            -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/web/node-emulator.sh" \
            -DVB_WEB_DEPS="$deps" -DVB_WEB_PAGE_DIR="$page" -DVB_WERROR=ON "$@"
    fi
    cmake --build "$build" -j "${VB_WEB_JOBS:-$(nproc)}" --target "${targets[@]}"
}
targets=(all)
build_variant "$root/build-web" "$("$root/scripts/web/deps.sh")"
threads="${VB_WEB_THREADS:-1}"
if [[ "$threads" == cached ]]; then
    if "$root/scripts/web/deps.sh" --threads --cached > /dev/null; then threads=1; else threads=0; fi
    [[ "$threads" == 1 ]] || echo "web: the libraries with threads are not cached; that variant is not built"
fi
if [[ "$threads" == 1 ]]; then
    [[ "${VB_WEB_STRICT:-0}" == 1 ]] && targets+=(velvetbloom-strict)
    build_variant "$root/build-web-threads" "$("$root/scripts/web/deps.sh" --threads)" -DVB_WEB_THREADS=ON
else
    # A variant left from an earlier build would be one the page loads but nobody rebuilt.
    rm -f "$page"/velvetbloom-threads.*
fi
echo "web build: $page"
if [[ "$serve" == 1 ]]; then
    if [[ -n "$isolated" ]]; then
        echo "serving the game at http://127.0.0.1:$port/ (cross-origin isolated: the build with threads)"
    else
        echo "serving the game at http://127.0.0.1:$port/ (not isolated: the build without threads)"
    fi
    exec python3 "$root/scripts/web/serve.py" "$page" "$port" $isolated
fi
