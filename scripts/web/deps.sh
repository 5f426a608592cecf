#!/usr/bin/env bash
# Builds the browser build's libraries with emscripten from Debian's source packages into
#   $VB_WEB_CACHE/deps-<hash>/{include,lib}
# where the hash covers this script, the variant, the package versions and the compiler: the
# same inputs reuse the folder, any change builds a new one. Prints the folder. Run by
# scripts/web.sh.
#   deps.sh [--threads] [--cached]
# --threads: every library compiled with -pthread, for the build with threads (a library
# without it cannot join that program); --cached: builds nothing, status 1 when not built.
set -euo pipefail
threads=0
cached_only=0
for arg in "$@"; do
    case "$arg" in
        --threads) threads=1 ;;
        --cached) cached_only=1 ;;  # only says whether they are built: status 1 when not
        *) echo "usage: deps.sh [--threads] [--cached]" >&2; exit 2 ;;
    esac
done
here="$(cd "$(dirname "$0")" && pwd)"
cache="${VB_WEB_CACHE:?}"
jobs="${VB_WEB_JOBS:-$(nproc)}"
packages=(zlib libdeflate libjpeg-turbo sqlite3 box2d freetype libsdl2 libsdl2-image
          libsdl2-mixer libsdl2-ttf)
# The project's own apt folders: deb-src lines without touching the machine's sources.
aptdir="$cache/apt"
apt_opts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$aptdir/parts"
          -o "Dir::State::Lists=$aptdir/lists" -o "Dir::Cache=$aptdir/cache"
          -o "Dir::State::status=/var/lib/dpkg/status" -o "APT::Sandbox::User=$(id -un)"
          -o "Debug::NoLocking=1")
mkdir -p "$aptdir/parts" "$aptdir/lists/partial" "$aptdir/cache/archives/partial"
if ! cmp -s "$here/debian-src.sources" "$aptdir/parts/debian-src.sources"; then
    cp "$here/debian-src.sources" "$aptdir/parts/debian-src.sources"
    rm -f "$aptdir/lists/"*_Sources*
fi
if ! ls "$aptdir/lists/"*_Sources* > /dev/null 2>&1; then
    apt-get "${apt_opts[@]}" -qq update >&2
fi
version() { apt-cache "${apt_opts[@]}" showsrc "$1" | awk '/^Version:/{print $2}' | sort -V | tail -1; }
declare -A versions
inputs="$(cat "$0"; emcc --version | head -1; echo "threads=$threads")"
for pkg in "${packages[@]}"; do
    versions[$pkg]="$(version "$pkg")"
    [[ -n "${versions[$pkg]}" ]] || { echo "web deps: no source package $pkg" >&2; exit 1; }
    inputs+=" $pkg=${versions[$pkg]}"
done
hash="$(printf '%s' "$inputs" | sha256sum | cut -c1-16)"
prefix="$cache/deps-$hash"
if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi
[[ "$cached_only" == 0 ]] || exit 1
echo "web deps: building into $prefix" >&2
rm -rf "$prefix" "$prefix.work"
work="$prefix.work"
mkdir -p "$work" "$prefix/include" "$prefix/lib"
src="$cache/src"
mkdir -p "$src"
# Unpacks a package's upstream tarball (Debian's changes are packaging only for these).
unpack() {
    local pkg="$1" ver="${versions[$1]}"
    local upstream="${ver#*:}"
    upstream="${upstream%-*}"
    local tarball
    tarball="$(ls "$src/${pkg}_${upstream}.orig.tar."* 2>/dev/null | grep -v '\.asc$' | head -1 || true)"
    if [[ -z "$tarball" ]]; then
        (cd "$src" && apt-get "${apt_opts[@]}" -qq source --download-only "$pkg=$ver" >&2)
        tarball="$(ls "$src/${pkg}_${upstream}.orig.tar."* | grep -v '\.asc$' | head -1)"
    fi
    mkdir -p "$work/$pkg"
    tar -xf "$tarball" -C "$work/$pkg" --strip-components=1
    echo "$work/$pkg"
}
export EM_CACHE="${EM_CACHE:-$cache/emcache}"
cflags="-O2"
sdl_threads=OFF
sqlite_threadsafe=0
if [[ "$threads" == 1 ]]; then
    cflags="-O2 -pthread"
    sdl_threads=ON
    sqlite_threadsafe=1
fi
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    -DCMAKE_CROSSCOMPILING_EMULATOR="$here/node-emulator.sh"
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags"
    -DCMAKE_POLICY_DEFAULT_CMP0077=NEW -Wno-dev)
cmake_build() {
    local dir="$1"
    shift
    cmake -S "$dir" -B "$dir/build" "${cmake_common[@]}" "$@" > "$dir.log" 2>&1 ||
        { tail -30 "$dir.log" >&2; exit 1; }
    cmake --build "$dir/build" -j "$jobs" >> "$dir.log" 2>&1 || { tail -30 "$dir.log" >&2; exit 1; }
    cmake --install "$dir/build" >> "$dir.log" 2>&1 || { tail -30 "$dir.log" >&2; exit 1; }
}
# Compiles C files into one static library.
archive() {
    local name="$1"
    shift
    local objs=() f
    for f in "$@"; do
        emcc $cflags -c "$f" -o "$f.o" "${extra_cflags[@]}"
        objs+=("$f.o")
    done
    emar rcs "$prefix/lib/lib$name.a" "${objs[@]}"
}
step() { echo "web deps: $1 ${versions[$1]}" >&2; }

# zlib: its CMake file names a file the Debian tarball leaves out; the C files are the library.
step zlib
d="$(unpack zlib)"
extra_cflags=(-DHAVE_UNISTD_H)
archive z "$d"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
cp "$d/zlib.h" "$d/zconf.h" "$prefix/include/"

# libdeflate has only a Makefile: its library is lib/ and lib/*/.
step libdeflate
d="$(unpack libdeflate)"
extra_cflags=(-I"$d")
archive deflate "$d"/lib/*.c "$d"/lib/*/*.c
cp "$d/libdeflate.h" "$prefix/include/"

step libjpeg-turbo
d="$(unpack libjpeg-turbo)"
cmake_build "$d" -DWITH_SIMD=OFF -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=ON \
    -DWITH_JAVA=OFF -DCMAKE_INSTALL_LIBDIR="$prefix/lib"

# sqlite3: the one-file amalgamation, made with the upstream tools (tclsh), then compiled alone.
step sqlite3
d="$(unpack sqlite3)"
(cd "$d" && ./configure --disable-tcl > "$d.log" 2>&1 && make -j "$jobs" sqlite3.c sqlite3.h >> "$d.log" 2>&1) ||
    { tail -30 "$d.log" >&2; exit 1; }
extra_cflags=(-DSQLITE_THREADSAFE=$sqlite_threadsafe -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0)
archive sqlite3 "$d/sqlite3.c"
cp "$d/sqlite3.h" "$prefix/include/"

step box2d
d="$(unpack box2d)"
cmake_build "$d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF \
    -DCMAKE_INSTALL_LIBDIR=lib

step freetype
d="$(unpack freetype)"
cmake_build "$d" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DCMAKE_INSTALL_LIBDIR=lib

# SDL without threads for the page without cross-origin isolation; with them (its locks real)
# for the one whose pictures are made on workers.
step libsdl2
d="$(unpack libsdl2)"
cmake_build "$d" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=$sdl_threads \
    -DCMAKE_INSTALL_LIBDIR=lib
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")

step libsdl2-image
d="$(unpack libsdl2-image)"
cmake_build "$d" "${sdl[@]}" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_JPG=ON -DCMAKE_INSTALL_LIBDIR=lib

step libsdl2-mixer
d="$(unpack libsdl2-mixer)"
cmake_build "$d" "${sdl[@]}" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_WAVPACK=OFF -DCMAKE_INSTALL_LIBDIR=lib

step libsdl2-ttf
d="$(unpack libsdl2-ttf)"
cmake_build "$d" "${sdl[@]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DCMAKE_INSTALL_LIBDIR=lib

# Header-only libraries come from the machine's own Debian packages.
cp -r /usr/include/nlohmann /usr/include/glm /usr/include/tweeny "$prefix/include/"

printf '%s\n' "$inputs" | tail -2 > "$prefix/.versions"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
