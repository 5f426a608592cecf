#!/usr/bin/env bash
# The game in a browser. Installs what is missing (emscripten, chromium, tcl), builds the
# libraries from Debian's source packages once into a cache folder outside the clone
# (VB_WEB_CACHE, default ~/.cache/velvetbloom-web; reused while their versions stay the same),
# then builds the game into build-web/. With --serve it serves build-web/ on 127.0.0.1.
#   scripts/web.sh [--serve [PORT]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
serve=0
port=8125
while [[ $# -gt 0 ]]; do
    case "$1" in
        --serve)
            serve=1
            if [[ "${2:-}" =~ ^[0-9]+$ ]]; then
                port="$2"
                shift
            fi
            ;;
        *)
            echo "usage: scripts/web.sh [--serve [PORT]]" >&2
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
deps="$("$root/scripts/web/deps.sh")"
build="$root/build-web"
if [[ ! -f "$build/CMakeCache.txt" ]] || ! grep -q "VB_WEB_DEPS:PATH=$deps\$" "$build/CMakeCache.txt"; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/web/node-emulator.sh" \
        -DVB_WEB_DEPS="$deps" -DVB_WERROR=ON
fi
cmake --build "$build" -j "${VB_WEB_JOBS:-$(nproc)}"
echo "web build: $build/app"
if [[ "$serve" == 1 ]]; then
    echo "serving the game at http://127.0.0.1:$port/"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build/app"
fi
