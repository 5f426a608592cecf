#!/usr/bin/env bash
# Makes the reference pictures again from scratch: builds the game and the picture test, plays
# every scenario in tests/refpics/scenarios (or only those named) into a fresh folder, and only
# when all of them played replaces tests/refpics/references with their screenshots (pictures of
# scenarios that are gone go too). Nothing is kept from the old pictures.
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
    for file in "$scenarios"/*.txt; do names+=("$(basename "$file" .txt)"); done
fi
for name in "${names[@]}"; do
    [[ -f "$scenarios/$name.txt" ]] || { echo "no scenario $scenarios/$name.txt" >&2; exit 2; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/new" "$work/runs"
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
failed=0
printf '%s\n' "${names[@]}" | xargs -P "$jobs" -I{} sh -c '
    "$1/tests/vb_refpics" --game "$1/app/velvetbloom" --content "$2/content" \
        --scenario "$2/tests/refpics/scenarios/$3.txt" --references "$4/new" \
        --work "$4/runs" --update > "$4/$3.log" 2>&1 || { echo "$3 FAILED:"; cat "$4/$3.log"; exit 1; }
    echo "$3: $(tail -n 1 "$4/$3.log")"' _ "$build" "$root" {} "$work" || failed=1
if [[ $failed != 0 ]]; then
    echo "Some scenarios did not play (above); the reference pictures are left as they were." >&2
    exit 1
fi

if [[ $# -eq 0 ]]; then
    rm -rf "$references"
    mkdir -p "$references"
fi
for name in "${names[@]}"; do
    rm -rf "${references:?}/$name"
    mv "$work/new/$name" "$references/$name"
done

cd "$root"
echo
echo "Reference pictures: $(find "$references" -name '*.png' | wc -l) files," \
     "$(du -sh "$references" | cut -f1) in tests/refpics/references"
echo "Changed, added (??) and removed (D):"
git status --short --untracked-files=all -- tests/refpics/references | sed 's/^/  /'
echo
echo "Look at every picture listed above before committing them, and say in the commit message"
echo "what changed on screen and why, picture by picture."
