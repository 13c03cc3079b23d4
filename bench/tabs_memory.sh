#!/usr/bin/env bash
# Resident memory of the main window with one image open and with 20, each in its own tab and
# each shown once (offscreen), each count in a process of its own. Goal: 20 tabs within
# 1.3 x one tab + 19 x 100 KB. Prints both figures, the cost of each tab beyond the first, and
# whether the goal holds.
#   bench/tabs_memory.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bench=$build/bin/tabs_bench
[ -x "$bench" ] || { echo "build $bench first" >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
kb() { "$bench" --memory "$1" 2>/dev/null | sed -n 's/^[0-9]* tabs: \([0-9]*\) KB resident$/\1/p'; }
one=$(kb 1)
twenty=$(kb 20)
[ -n "$one" ] && [ -n "$twenty" ] || { echo "no figures from $bench" >&2; exit 1; }
limit=$((one * 13 / 10 + 19 * 100))
echo "1 tab: $one KB; 20 tabs: $twenty KB; each tab beyond the first: $(((twenty - one) / 19)) KB"
echo "goal: 20 tabs within 1.3 x $one KB + 19 x 100 KB = $limit KB"
[ "$twenty" -le "$limit" ] && echo "within the goal" || { echo "over the goal"; exit 1; }
