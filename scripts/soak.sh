#!/usr/bin/env bash
# The monkey soak on the sanitizer build (LeakSanitizer checks the exit): by default the long
# form, 30 minutes of game time. Usage: scripts/soak.sh [minutes] [seed]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[[ -x "$root/build-san/app/velvetbloom" ]] || "$root/scripts/sanitize-build.sh"
exec python3 "$root/scripts/soak.py" --game "$root/build-san/app/velvetbloom" \
    --minutes "${1:-30}" --seed "${2:-17}"
