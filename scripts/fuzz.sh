#!/usr/bin/env bash
# Runs every fuzz target for a fixed time over its seed corpus (fuzz/corpus/<target>) and prints
# the executions and the findings of each. New inputs go to a scratch folder, crashes to
# build-san/fuzz-findings/. Usage: scripts/fuzz.sh [seconds per target, default 600]
# Needs the sanitizer build (scripts/sanitize-build.sh).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
findings_dir="$root/build-san/fuzz-findings"
mkdir -p "$findings_dir"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
total_findings=0
for target in playfile remote_config content script; do
    binary="$root/build-san/fuzz/fuzz_$target"
    if [[ ! -x "$binary" ]]; then
        echo "fuzz $target: not built (run scripts/sanitize-build.sh)"
        exit 2
    fi
    mkdir -p "$scratch/$target"
    log="$scratch/$target.log"
    "$binary" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -artifact_prefix="$findings_dir/$target-" \
        "$scratch/$target" "$root/fuzz/corpus/$target" >"$log" 2>&1
    status=$?
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    found=0
    [[ $status -ne 0 ]] && found=1
    total_findings=$((total_findings + found))
    echo "fuzz $target: ${runs:-0} executions in ${seconds} s, $found finding(s)"
    if [[ $found -ne 0 ]]; then
        grep -m 5 -E 'ERROR|SUMMARY|Test unit written' "$log"
    fi
done
echo "fuzz: $total_findings finding(s) in total"
[[ $total_findings -eq 0 ]]
