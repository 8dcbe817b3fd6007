#!/usr/bin/env bash
# Checks the figures the README states against what the programs give, so
# that they cannot drift: the sweep's at thickness 5.5 on lines of length
# 100, the directions of a sweep, the default drawings' analysis, the cell
# count of the Step Through benchmark's drawing (also in its source), and,
# given the benchmark program, the pixels in which the naive fill and Cairo
# differ from the walks.
#   readme_figures_test.sh RENDERER README STEP_BENCH_SOURCE [BENCHMARK]
set -euo pipefail
renderer=$1
readme=$2
bench_source=$3
benchmark=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The README's text with every run of blanks and line breaks as one blank.
text=$(tr -s ' \n' '  ' <"$readme")
failures=0
expect() {
    if ! grep -qF -- "$1" <<<"$text"; then
        echo "README does not say \"$1\" ($2)"
        failures=$((failures + 1))
    fi
}
# Thousands with a comma: 3207 -> 3,207.
grouped() { sed -E ':a; s/([0-9])([0-9]{3})($|,)/\1,\2\3/; ta' <<<"$1"; }

"$renderer" --sweep-csv "$work/sweep.csv" --thickness 5.5 --variation 0 --sweep-length 100
# Columns: method,dx,dy,angle,painted,ideal,missing,extra,repainted,band_area
figures() { awk -F, -v method="$1" "NR > 1 && \$1 == method { $2 }" "$work/sweep.csv"; }

expect "its count falls from $(figures thin 'if (!first) first = $5; last = $5 } END { print first " to " last')" \
    "the thin line's cells at 0° and nearest 45°"
expect "up to $(figures thin 'if ($7 > most) most = $7 } END { print most + 0') cells missing near 45°" \
    "the thin line's most missing cells"
[ "$(figures thin 'print $8' | sort -u)" = 1 ] \
    || { echo "the thin line has not one extra cell at every angle, as the README says"; failures=$((failures + 1)); }

[ "$(figures perp 'print $7' | sort -u)" = 0 ] \
    || { echo "perp misses cells, where the README says it misses none"; failures=$((failures + 1)); }
expect "its $(figures perp 'if ($3 > 0) { if (low == "" || $8 < low) low = $8; if ($8 > high) high = $8 } } END { print low " to " high') extra cells" \
    "perp's extra cells at every angle but 0°"
expect "whole bottom row lies on the ideal line, which the rule leaves out: $(figures perp 'if ($3 == 0) print $8') extra)" \
    "perp's extra cells at 0°"

expect "up to $(figures par 'if ($7 > most) { most = $7; at = $4 } } END { printf "%d cells missing at %.1f°", most, at')" \
    "par's most missing cells"
expect "up to $(figures par 'if ($8 > most) { most = $8; at = $4 } } END { printf "%d extra at %.1f°", most, at')" \
    "par's most extra cells"
# The angles where par misses cells, as the README words them: groups of
# directions that miss cells, a group running on over single directions that
# miss none; the first group as "below about N°", a group of more than three
# directions as "from A° to B°" in whole degrees, the last few one by one.
missedAngles=$(awk -F, '
    function list(count, items,   k, words) {
        for (k = 0; k < count; k++) words = words (k == 0 ? "" : k == count - 1 ? " and " : ", ") items[k]
        return words
    }
    function closeGroup(   k, angles, cells) {
        if (count == 0) return
        if (first <= 1) {
            words[groups++] = sprintf("below about %d°", angle[last] + 0.5)
        } else if (count > 3) {
            words[groups++] = sprintf("from %d° to %d°", angle[first] + 0.5, angle[last] + 0.5)
        } else {
            for (k = 0; k < count; k++) {
                angles[k] = sprintf("%.1f°", angle[members[k]])
                cells[k] = missing[members[k]]
            }
            words[groups++] = "at " list(count, angles) " (" list(count, cells) " cells)"
        }
        count = 0
    }
    NR > 1 && $1 == "par" { angle[n] = $4; missing[n] = $7; n++ }
    END {
        for (i = 0; i < n; i++) {
            if (missing[i] == 0) continue
            if (count > 0 && i - last > 2) closeGroup()
            if (count == 0) first = i
            members[count++] = i
            last = i
        }
        closeGroup()
        print list(groups, words)
    }' "$work/sweep.csv")
expect "By parallels the count moves in whole runs: $missedAngles the last run falls short" \
    "the angles where par misses cells"

directions100=$(figures thin 'n++ } END { print n')
"$renderer" --sweep-csv "$work/sweep707.csv" --sweep-methods thin --sweep-length 707
directions707=$(($(wc -l <"$work/sweep707.csv") - 1))
expect "($directions100 directions for length 100, $directions707 for 707)" "the directions of a sweep"

analysis() {
    "$renderer" --method "$1" --analyse --json - \
        | grep -oE '"(painted|ideal|missing|extra)":[0-9]+' | tr -d '"' | tr ':' ' ' \
        | awk '{ value[$1] = $2 } END { printf "%d painted, %d ideal, %d missing, %d extra", value["painted"], value["ideal"], value["missing"], value["extra"] }'
}
expect "The default input gives $(analysis perp) by perpendiculars, and $(analysis par) by parallels." \
    "the default drawings' analysis"
expect "($(analysis perp) by perpendiculars)" "the Step Through window's figures for the default inputs"

# The Step Through benchmark's drawing: thickness 20 from (0, 0) to (150, 40).
cells=$("$renderer" --method perp --start "0 0" --end "150 40" --thickness 20 --json - \
    | grep -oE '"#[0-9A-Fa-f]{6}"' | wc -l)
expect "on a drawing of $(grouped "$cells") cells" "the Step Through benchmark's cells"
grep -qF "// Thickness 20 along a line of dx 150: $(grouped "$cells") cells." "$bench_source" \
    || { echo "$bench_source does not give its drawing's $(grouped "$cells") cells"; failures=$((failures + 1)); }

if [ -n "$benchmark" ]; then
    "$benchmark" --benchmark_filter='^band/(naiveFill|cairoFill8)$' --benchmark_min_time=0.01 \
        --benchmark_out="$work/bench.json" --benchmark_out_format=json >/dev/null
    # The counters of one benchmark, perp's then par's.
    differ() {
        awk -v name="\"band/$1\"," '
            $1 == "\"name\":" { this = ($2 == name) }
            this && $1 == "\"differ_perp\":" { perp = $2 + 0 }
            this && $1 == "\"differ_par\":" { par = $2 + 0 }
            END { print perp, par }' "$work/bench.json"
    }
    read -r naivePerp naivePar <<<"$(differ naiveFill)"
    read -r cairoPerp cairoPar <<<"$(differ cairoFill8)"
    expect "The naive fill differs from the walks in $naivePerp (perp) and $naivePar (par) pixels of the band, Cairo in $cairoPerp and $cairoPar" \
        "the pixels of the references that differ from the walks"
fi

[ "$failures" -eq 0 ] || { echo "$failures figures of the README differ from the programs'"; exit 1; }
echo "The README's figures are the programs'."
