#!/usr/bin/env bash
# Times de120 import of a large own-layout list beside its floor, `wc -l` on the same file, run
# alternately, and reports both medians, the ratio (goal: within 10 x) and the import's peak
# resident memory (goal: under 16 MB whatever the list's size), and the machine's load.
#   bench/csv_import_timing.sh [BUILD_DIR] [MEGABYTES] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
megabytes=${2:-64}
runs=${3:-7}
de120=$build/bin/de120
[ -x "$de120" ] || { echo "build $de120 first" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/csv-timing-XXXXXX")
trap 'rm -rf "$work"' EXIT

# A list of the size asked for: 640 channels over and over, some lines in blocked bands.
awk -v bytes=$((megabytes * 1024 * 1024)) 'BEGIN {
  printf "Ch,MHz,Mode,Pref,Label\r\n"; n = 24
  for (i = 0; n < bytes; i++) {
    line = sprintf("%d,%d.%05d,NFM,%s,\"CH%d\"\r\n", int(i % 640 / 64) * 100 + i % 64,
                   30 + i * 7 % 970, i * 125 % 100000, i % 2 ? "p" : "", i % 1000)
    printf "%s", line; n += length(line)
  }
}' >"$work/list.csv"

elapsed_us() {
  local t0 t1
  t0=$EPOCHREALTIME
  "$@" >/dev/null
  t1=$EPOCHREALTIME
  echo $(( (${t1/./} - ${t0/./}) ))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

wc -l "$work/list.csv" >/dev/null # into the page cache
: >"$work/import.us"
: >"$work/wc.us"
for _ in $(seq "$runs"); do
  elapsed_us "$de120" import tests/data/sample.120 "$work/list.csv" "$work/out.120" >>"$work/import.us"
  elapsed_us wc -l "$work/list.csv" >>"$work/wc.us"
done
import=$(median <"$work/import.us")
floor=$(median <"$work/wc.us")
peak=unknown
if [ -x /usr/bin/time ]; then
  peak=$(/usr/bin/time -f %M "$de120" import tests/data/sample.120 "$work/list.csv" "$work/out.120" 2>&1 >/dev/null | tail -n 1)
fi
echo "load $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 minutes)"
awk -v i="$import" -v w="$floor" -v mb="$megabytes" -v n="$runs" -v p="$peak" 'BEGIN {
  printf "de120 import of a %d MB list   %8.1f ms (median of %d), %.2f ms a MB\n", mb, i / 1000, n, i / 1000 / mb
  printf "wc -l of the same file         %8.1f ms\n", w / 1000
  printf "ratio                          %8.1f x   (goal: within 10 x)\n", i / w
  printf "peak resident memory           %8s KB (goal: under 16 MB)\n", p
}'
