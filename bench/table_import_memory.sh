#!/usr/bin/env bash
# Peak resident memory of de120 import on large foreign tables (goal: under 32 MB whatever the
# table's size): a semicolon table of the size asked for (frequencies repeating, some lines
# digital), and a table with one line of a gigabyte between good lines (the good lines after it
# must be imported). Prints each import's summary, exit status and peak.
#   bench/table_import_memory.sh [BUILD_DIR] [MEGABYTES] [LONG_LINE_MEGABYTES]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
megabytes=${2:-80}
long=${3:-1024}
de120=$build/bin/de120
[ -x "$de120" ] || { echo "build $de120 first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/table-memory-XXXXXX")
trap 'rm -rf "$work"' EXIT

awk -v bytes=$((megabytes * 1024 * 1024)) 'BEGIN {
  printf "Channel;Name;Frequency;Mode;Comment\r\n"; n = 38
  for (i = 0; n < bytes; i++) {
    line = sprintf("%d;Relais %d;%d,%04d;%s;club list\r\n", i, i % 5000, 140 + i % 5000 % 300,
                   i * 125 % 10000, i % 11 ? "FM" : "DMR")
    printf "%s", line; n += length(line)
  }
}' >"$work/big.csv"

{
  printf 'Frequency,Name,Mode\r\n146.52,Before 1,FM\r\n147.0,Before 2,FM\r\n'
  head -c $((long * 1024 * 1024)) /dev/zero | tr '\0' 'x'
  printf '\r\n446.1,After 1,FM\r\n446.2,After 2,FM\r\n446.3,After 3,FM\r\n'
} >"$work/longline.csv"

status=0
for table in big.csv longline.csv; do
  size=$(($(stat -c %s "$work/$table") / 1024 / 1024))
  set +e
  peak=$(/usr/bin/time -f %M -o "$work/peak" "$de120" import tests/data/sample.120 "$work/$table" \
    "$work/out.120" >"$work/out" 2>&1; echo $?)
  set -e
  kb=$(tail -n 1 "$work/peak")
  echo "$table ($size MB): exit $peak, peak $((kb / 1024)) MB"
  sed 's/^/  /' "$work/out"
  [ "$kb" -lt $((32 * 1024)) ] || { echo "  over 32 MB"; status=1; }
done
exit $status
