#!/usr/bin/env bash
# Configures and builds the sanitizer build into build-san/ (clang, ASan + LSan + UBSan, libFuzzer
# coverage): the fuzz targets and a game binary for the soak. Usage: scripts/sanitize-build.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$root" -B "$root/build-san" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DVB_SANITIZE=ON
cmake --build "$root/build-san" --parallel "$(nproc)" \
    --target velvetbloom fuzz_playfile fuzz_remote_config fuzz_content fuzz_script
