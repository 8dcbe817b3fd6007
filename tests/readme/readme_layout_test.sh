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
git ls-files --error-unmatch README.md >/dev/null || { echo "$root is not a git checkout"; exit 1; }
while read -r file; do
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
done < <(git ls-files '*.h' '*.cpp')

if [ "$failures" -gt 0 ]; then
    echo "$failures faults against the layout table"
    exit 1
fi
echo "every source folder is listed; the core folders include neither Qt nor a front end"
