#!/bin/bash
# The README's layout table against the tree: every folder with C++ sources
# is listed, and a folder listed as core includes no Qt header and nothing
# from a folder that is not core, so a second front end can take it whole.
#
#     readme_layout_test.sh README.md SOURCE_DIR
set -u
readme=$1
root=$2
failures=0

fail() {
    echo "$1"
    failures=$((failures + 1))
}

# "| `folder/` | part | ..." rows of the table, as "folder part".
declare -A part
while IFS='|' read -r _ folder kind _; do
    folder=${folder//[\` ]/}
    kind=${kind# }
    kind=${kind% }
    part[${folder%/}]=$kind
done < <(sed -n '/^## Layout/,/^## /p' "$readme" | grep '^| `[a-z/]*/` |')

[ "${#part[@]}" -gt 10 ] || { echo "no layout table found in $readme"; exit 1; }

# The folder a source file belongs to: the longest listed folder above it.
owner() {
    local folder=$1
    while [ -n "$folder" ] && [ "$folder" != . ]; do
        if [ -n "${part[$folder]+listed}" ]; then
            echo "$folder"
            return
        fi
        folder=$(dirname "$folder")
    done
}

cd "$root" || exit 1
checked=0
# The project's sources: those git keeps, or in a copy of the tree without
# its history, every source outside the build folders.
sources() {
    if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
        git ls-files '*.h' '*.cpp'
    else
        find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -type f -print | sed 's|^\./||'
    fi
}
while read -r file; do
    checked=$((checked + 1))
    folder=$(owner "$(dirname "$file")")
    if [ -z "$folder" ]; then
        fail "$file: its folder is not in the README's layout table"
        continue
    fi
    [ "${part[$folder]}" = core ] || continue
    if grep -qE '^#include <Q' "$file"; then
        fail "$file: a core file includes Qt"
    fi
    while read -r included; do
        target=$(owner "$(dirname "$included")")
        if [ -n "$target" ] && [ "${part[$target]}" != core ]; then
            fail "$file: a core file includes $included (${part[$target]})"
        fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(sources)

[ "$checked" -gt 100 ] || fail "only $checked sources found in $root"
if [ "$failures" -gt 0 ]; then
    echo "$failures faults against the layout table"
    exit 1
fi
echo "$checked sources: every folder is listed; the core folders include neither Qt nor a front end"
