#!/usr/bin/env bash
# Installs what is missing, builds and starts the game in a window (arguments go to the game).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install.sh"
"$root/scripts/build.sh"
exec "$root/build/app/velvetbloom" "$@"
