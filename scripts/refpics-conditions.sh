#!/usr/bin/env bash
# Runs the reference-picture test (ctest label refpics, in build/) under conditions another
# machine may bring, each twice: headless runs must give the same pictures whatever the cores,
# the load and the CPU. Any difference fails; the test prints where the pictures are.
#   scripts/refpics-conditions.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
cmake --build "$build" --target vb_refpics velvetbloom --parallel "$(nproc)"
refpics=(ctest --test-dir "$build" -L refpics --parallel 2 --output-on-failure --timeout 600)

check() {
    local what="$1"
    shift
    for run in 1 2; do
        echo "== $what (run $run)"
        "$@" > "$log" 2>&1 || { cat "$log"; echo "FAILED: $what"; exit 1; }
        grep -E "tests passed|Total Test time" "$log" || { cat "$log"; exit 1; }
    done
}

log="$(mktemp)"
busy=()
cleanup() {
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -f "$log" "${online:-}"
}
trap cleanup EXIT

check "as built" "${refpics[@]}"
# One core, and Mesa rasterising on the game's own thread.
check "one core, no renderer threads" env LP_NUM_THREADS=0 taskset -c 0 "${refpics[@]}"
# A CPU with 128-bit vectors only.
check "128-bit vectors" env LP_NATIVE_VECTOR_WIDTH=128 "${refpics[@]}"
# Two cores shared with four busy loops.
for _ in 1 2 3 4; do taskset -c 0,1 bash -c 'while :; do :; done' & busy+=($!); done
check "two loaded cores" taskset -c 0,1 "${refpics[@]}"
for pid in "${busy[@]}"; do kill "$pid"; done
busy=()
# A machine that counts two CPUs (the picture workers and Mesa size their threads by it):
# needs root for a private mount of the CPU list.
if [[ $(id -u) == 0 ]] && command -v unshare > /dev/null; then
    online="$(mktemp)"
    echo 0-1 > "$online"
    check "a two-CPU machine" unshare -m sh -c 'mount --make-rprivate / &&
        mount --bind "$0" /sys/devices/system/cpu/online &&
        test "$(getconf _NPROCESSORS_ONLN)" = 2 && shift && exec taskset -c 0,1 "$@"' \
        "$online" _ "${refpics[@]}"
else
    echo "== a two-CPU machine: skipped (needs root)"
fi
echo "The pictures were the same under every condition."
