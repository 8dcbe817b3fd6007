#!/usr/bin/env bash
# Runs every command shown in the README's code blocks, each in a fresh
# temporary folder, and fails when one fails or a block is not of sh
# commands. The folder stands in for the
# source tree: its build/release is the build under test, whose renderer is
# also first on PATH, and HOME is a folder inside it. The commands of
# scripts/ and sudo are not run; each has its reason below, and a command of
# neither kind that this test does not know fails it.
#   readme_commands_test.sh README BUILD
set -euo pipefail
readme=$1
build=$(cd "$2" && pwd)

# Why a command is not run here: its first word, then the reason.
declare -A notRun=(
    [scripts/run]="builds build/release in the source tree, then waits for the window's user; the build under test stands in for it"
    [scripts/test]="runs the whole suite, which runs this test"
    [scripts/package]="builds in the source tree and installs packages as root; scripts/package-test runs it"
    [sudo]="installs packages as root; scripts/package-test installs the package"
    [scripts/bench]="builds build/bench in the source tree and runs for minutes"
    [scripts/fuzz]="builds build/fuzz in the source tree and runs for a minute or more"
    [scripts/mutants]="builds build/mutants in the source tree and runs the whole suite once for every mutant, for minutes"
    [scripts/web]="builds build/web in the source tree, or serves it until stopped; the WebPage test tests the page"
)

# Every code block is one of sh commands, so that none holds a command this
# test does not run: the opening line of any other block, with its number.
mapfile -t otherBlocks < <(awk '
    /^[ \t]*```/ {
        if (!inside && $0 != "```sh") print NR ": " $0
        inside = !inside
    }' "$readme")
if [ ${#otherBlocks[@]} -ne 0 ]; then
    printf 'a code block that is not of sh commands, whose commands would not be run: %s\n' "${otherBlocks[@]}"
    exit 1
fi

# The commands, a continued line joined to the next, comments taken off.
mapfile -t commands < <(awk '
    /^```sh$/ { inside = 1; next }
    /^```/ { inside = 0; next }
    inside {
        line = line $0
        if (sub(/\\$/, "", line)) next
        sub(/[ \t]+#.*$/, "", line)
        if (line != "") print line
        line = ""
    }' "$readme")
[ ${#commands[@]} -gt 0 ] || { echo "no commands found in $readme"; exit 1; }

failures=0
ran=0
for command in "${commands[@]}"; do
    first=${command%% *}
    if [ -n "${notRun[$first]+set}" ]; then
        echo "not run: $command ($first ${notRun[$first]})"
        continue
    fi
    if [[ $first == scripts/* ]]; then
        echo "FAILED: $command: a command of scripts/ that this test does not know"
        failures=$((failures + 1))
        continue
    fi
    work=$(mktemp -d)
    mkdir -p "$work/build" "$work/home"
    ln -s "$build" "$work/build/release"
    status=0
    output=$(cd "$work" && HOME="$work/home" PATH="$build/render:$PATH" \
        bash -euo pipefail -c "$command" 2>&1 >/dev/null) || status=$?
    rm -rf "$work"
    ran=$((ran + 1))
    if [ "$status" -ne 0 ]; then
        echo "FAILED with status $status: $command"
        echo "$output"
        failures=$((failures + 1))
    else
        echo "ran: $command"
    fi
done
[ "$failures" -eq 0 ] || { echo "$failures of the README's commands failed"; exit 1; }
echo "All $ran commands run from the README succeeded."
