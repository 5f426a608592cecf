#!/usr/bin/env bash
# Makes the reference pictures again from scratch: builds the game and the picture test, removes
# the old pictures, plays every scenario in tests/refpics/scenarios (or only those named) and
# keeps its screenshots as the new references in tests/refpics/references.
#   scripts/update-references.sh [SCENARIO...]      e.g. scripts/update-references.sh finale shell
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
scenarios="$root/tests/refpics/scenarios"
references="$root/tests/refpics/references"

if [[ -f "$build/CMakeCache.txt" ]]; then
    cmake --build "$build" --target vb_refpics velvetbloom --parallel "$(nproc)"
else
    "$root/scripts/build.sh"
fi

names=("$@")
if [[ ${#names[@]} -eq 0 ]]; then
    # Everything: pictures of scenarios that are gone go too.
    rm -rf "$references"
    for file in "$scenarios"/*.txt; do names+=("$(basename "$file" .txt)"); done
fi
for name in "${names[@]}"; do
    [[ -f "$scenarios/$name.txt" ]] || { echo "no scenario $scenarios/$name.txt" >&2; exit 2; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
printf '%s\n' "${names[@]}" | xargs -P "$jobs" -I{} sh -c '
    "$1/tests/vb_refpics" --game "$1/app/velvetbloom" --content "$2/content" \
        --scenario "$2/tests/refpics/scenarios/$3.txt" --references "$4" --work "$5" --update \
        > "$5/$3.log" 2>&1 || { echo "$3 failed:"; cat "$5/$3.log"; exit 255; }
    echo "$3: $(tail -n 1 "$5/$3.log")"' _ "$build" "$root" {} "$references" "$work"

cd "$root"
echo
echo "Reference pictures: $(find "$references" -name '*.png' | wc -l) files, $(du -sh "$references" | cut -f1)"
git status --short --untracked-files=all -- tests/refpics/references | sed 's/^/  /' || true
echo
echo "Look at every picture listed above (git diff names the changed ones) before committing."
echo "Say in the commit message what changed on screen and why, picture by picture."
