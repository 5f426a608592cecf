#!/usr/bin/env bash
# Runs every fuzz target over its seed corpus (fuzz/corpus/<target>) and prints the executions
# and the findings of each; any finding (a crash, a sanitizer report, a leak, a hang) fails.
# New inputs go to a scratch folder (each run starts from the seeds alone), crashes to
# build-san/fuzz-findings/.
#   scripts/fuzz.sh [seconds per target, default 600]
#   scripts/fuzz.sh --runs N    N executions per target from a fixed seed: the same every time
#                               (the content target, which goes through the disk, runs N/20)
# Needs the sanitizer build (scripts/sanitize-build.sh).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs=""
seconds=600
if [[ "${1:-}" == "--runs" ]]; then
    runs="${2:?--runs needs a count}"
elif [[ -n "${1:-}" ]]; then
    seconds="$1"
fi
findings_dir="$root/build-san/fuzz-findings"
mkdir -p "$findings_dir"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
total_findings=0
for target in playfile remote_config content script replay; do
    binary="$root/build-san/fuzz/fuzz_$target"
    if [[ ! -x "$binary" ]]; then
        echo "fuzz $target: not built (run scripts/sanitize-build.sh)"
        exit 2
    fi
    mkdir -p "$scratch/$target"
    log="$scratch/$target.log"
    if [[ -n "$runs" ]]; then
        count="$runs"
        [[ "$target" == content ]] && count=$((runs / 20))
        budget=(-runs="$count" -seed=1)
    else
        budget=(-max_total_time="$seconds")
    fi
    started=$SECONDS
    # The content target writes its inputs under the temporary folder: the scratch one.
    mkdir -p "$scratch/tmp"
    TMPDIR="$scratch/tmp" "$binary" "${budget[@]}" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -artifact_prefix="$findings_dir/$target-" \
        "$scratch/$target" "$root/fuzz/corpus/$target" >"$log" 2>&1
    status=$?
    executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' |
        tail -1)
    found=0
    [[ $status -ne 0 ]] && found=1
    total_findings=$((total_findings + found))
    echo "fuzz $target: ${executions:-0} executions in $((SECONDS - started)) s, $found finding(s)"
    if [[ $found -ne 0 ]]; then
        grep -m 5 -E 'ERROR|SUMMARY|Test unit written' "$log"
    fi
done
echo "fuzz: $total_findings finding(s) in total"
[[ $total_findings -eq 0 ]]
