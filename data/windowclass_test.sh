#!/usr/bin/env bash
# Starts the program on a virtual X server and checks that its window's
# class, the second name of its WM_CLASS, is the desktop entry's
# StartupWMClass, by which docks group the windows under the entry.
#   windowclass_test.sh PROGRAM DESKTOP_ENTRY
set -euo pipefail
program=$1
entry=$2
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || { echo "$entry names no StartupWMClass"; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and names it once it takes clients.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/server.log" &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "the X server did not start:"; cat "$work/server.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

QT_QPA_PLATFORM=xcb "$program" 2>"$work/program.log" &
pids+=($!)
# The classes of the top-level windows that have one, once the program has
# shown its window.
classes=""
for _ in $(seq 200); do
    classes=$(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }' | while read -r id; do
        xprop -id "$id" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p'
    done | sort -u)
    [ -n "$classes" ] && break
    sleep 0.1
done
[ -n "$classes" ] || { echo "the program showed no window:"; cat "$work/program.log"; exit 1; }
if [ "$classes" != "$wanted" ]; then
    echo "the window's class is \"$classes\", the desktop entry's StartupWMClass \"$wanted\""
    exit 1
fi
echo "The window's class is the desktop entry's StartupWMClass, \"$wanted\"."
