#!/usr/bin/env bash
# Configures and builds the sanitizer build into build-san/ (clang, ASan + LSan + UBSan, libFuzzer
# coverage; warnings are errors, as in the gcc build): only the fuzz targets and the game binary
# for the soak, with the libraries they link. Uses ccache when present. The compiler's output goes to build-san/build.log (its tail is
# printed when the build fails). Usage: scripts/sanitize-build.sh
# VB_SAN_JOBS sets the parallel jobs (default: the cores, at most 6: a clang job with the
# sanitizers takes up to a gigabyte).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
jobs="${VB_SAN_JOBS:-$(nproc)}"
((jobs > 6)) && jobs=6
((jobs < 1)) && jobs=1
mkdir -p "$root/build-san"
log="$root/build-san/build.log"
started=$SECONDS
if ! {
    cmake -S "$root" -B "$root/build-san" "${generator[@]}" "${launcher[@]}" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DVB_SANITIZE=ON -DVB_WERROR=ON &&
        cmake --build "$root/build-san" --parallel "$jobs" \
            --target velvetbloom fuzz_playfile fuzz_remote_config fuzz_content fuzz_script \
                fuzz_replay
} >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "sanitizer build: FAILED (log in $log)"
    exit 1
fi
echo "sanitizer build: $((SECONDS - started)) s with $jobs jobs"
