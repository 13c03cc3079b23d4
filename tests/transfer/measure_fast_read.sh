#!/usr/bin/env bash
# Times de120 read --fast against the radio emulator at the line rate (11 bit times a byte at
# 9600 baud), with steady delivery and with delivery in 16 ms bursts (a USB-serial adapter's
# latency timer), each also with long (60-byte) and short (11-byte) answers mixed in, and sets
# each time beside the wire's minimum for the bytes that read had to carry: the 8-byte opening
# message, 240 block answers of 41 bytes (the echoed request included; 19 more for each long
# one), 11 bytes for each short answer and for the answer after the last block. For the plain
# lines that is (240 x 41 + 19) byte times, 11.297 s.
#   goals: at most 1.07 x the minimum with steady delivery, at most 1.5 x with bursts; the lines
#   with short answers have no goal (each short answer keeps the standard pause of 0.1 s)
# Each line also says how late the emulator itself was at worst in handing a byte over (a pause
# of the machine that even a real-time priority did not escape): the program sees such a pause
# as a gap in the line and waits longer after each block from then on.
# Each read must give the image byte for byte, with no request sent while an answer was on the
# wire. Time: the emulator's, from its opening message to the program's last request. The
# emulator stands for the wire, which never pauses: it runs at a real-time priority where the
# system allows that, so that a busy machine's pauses of it are not taken for the line's.
# On a busy machine the program's own pauses look like gaps in the line and make its wait longer
# (as they should: it cannot tell them apart); PROGRAM_RT=1 runs de120 at a real-time priority
# too, for the figures of an idle machine.
# Usage: tests/transfer/measure_fast_read.sh [BUILD_DIR] [RUNS]   (not part of ctest: ~2 min a run)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
runs=${2:-1}
bin=$build/bin
sample=$here/../data/sample.120
work=$(mktemp -d "${TMPDIR:-/tmp}/de120fast-XXXXXX")
emu_pid=
cleanup() {
  [ -n "$emu_pid" ] && kill "$emu_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

wire=() program=()
if chrt -f 10 true 2>/dev/null; then
  wire=(chrt -f 10)
  [ "${PROGRAM_RT:-0}" = 1 ] && program=(chrt -f 5)
fi

# One fast read; prints the emulator's time in seconds, its request count, the wait after
# each block the read used and how late the emulator was at worst.
fast_read() { # emulator options...
  "${wire[@]}" "$bin/radio_emulator" send "$sample" --line-rate "$@" >"$work/emu.txt" &
  emu_pid=$!
  for _ in $(seq 100); do [ -s "$work/emu.txt" ] && break; sleep 0.02; done
  local dev
  dev=$(head -1 "$work/emu.txt")
  "${program[@]}" "$bin/de120" read --fast --no-backup "$dev" "$work/read.120" >"$work/read.out" 2>"$work/read.err"
  wait "$emu_pid"; emu_pid=
  cmp -s "$work/read.120" "$sample" || { echo "fast read ($*): image differs" >&2; exit 1; }
  local busy
  busy=$(sed -n 's/^sent on a busy wire: //p' "$work/emu.txt")
  [ "$busy" = 0 ] || { echo "fast read ($*): $busy sends on a busy wire" >&2; exit 1; }
  if grep -q "standard pace" "$work/read.err"; then
    echo "fast read ($*): $(grep "standard pace" "$work/read.err")" >&2
  fi
  echo "$(sed -n 's/^exchange: \(.*\) s$/\1/p' "$work/emu.txt") \
$(sed -n 's/^requests: //p' "$work/emu.txt") \
$(sed -n 's/^Fast read: .* (waits \([0-9.]*\) ms after each block.*/\1/p' "$work/read.out") \
$(sed -n 's/^latest byte: \([0-9.e-]*\) ms.*/\1/p' "$work/emu.txt")"
}

report() { # name goal long-every emulator options...
  local name=$1 goal=$2 long=$3
  shift 3
  for _ in $(seq "$runs"); do
    fast_read "$@"
  done | awk -v name="$name" -v goal="$goal" -v long="$long" '{
    byte = 11 / 9600
    shorts = $2 - 242                       # requests answered short, besides the closing one
    longs = long > 0 ? int(240 / long) : 0
    minimum = (8 + 240 * 41 + 19 * longs + 11 * shorts + 11) * byte
    ratio = $1 / minimum
    verdict = goal == "-" ? "no goal" : (ratio <= goal ? "within" : "OVER")
    printf "%-28s %.3f s, waits %4s ms: %.3f x the wire minimum %.3f s (goal %s x) -> %s;" \
           " the emulator itself up to %.1f ms late\n", name, $1, $3, ratio, minimum, goal, verdict, $4
  }'
}

report "steady" 1.07 0
report "16 ms bursts" 1.5 0 --burst 16
report "steady, long answers" 1.07 5 --long-every 5
report "16 ms bursts, long answers" 1.5 5 --burst 16 --long-every 5
report "steady, long and short" - 5 --long-every 5 --short-every 7
report "16 ms bursts, long and short" - 5 --burst 16 --long-every 5 --short-every 7
