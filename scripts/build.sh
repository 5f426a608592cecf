#!/usr/bin/env bash
# Configures and builds into build/ (Release with debug info; warnings are errors).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$root" -B "$root/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVB_WERROR=ON
cmake --build "$root/build" --parallel "$(nproc)"
