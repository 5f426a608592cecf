#!/usr/bin/env bash
# Installs what is missing, builds, checks formatting and content, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install.sh"
"$root/scripts/format.sh" --check
"$root/scripts/build.sh"
"$root/build/app/velvetbloom" --check-content
ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)" --timeout 600
