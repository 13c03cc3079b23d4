#!/usr/bin/env bash
# Times de120 read --fast against the radio emulator at the line rate (11 bit times a byte at
# 9600 baud), with steady delivery and with delivery in 16 ms bursts (a USB-serial adapter's
# latency timer), and sets each time beside the wire's minimum for a read: 240 block answers of
# 41 bytes (the echoed request included) and the 8-byte opening message.
#   goals: at most 1.15 x the minimum with steady delivery, at most 1.6 x with bursts
# Each read must give the image byte for byte, with no request sent while an answer was on the
# wire. Time: the emulator's, from its opening message to the program's last request.
# Usage: tests/transfer/measure_fast_read.sh [BUILD_DIR] [RUNS]   (not part of ctest: ~30 s a run)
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

# One fast read; prints the emulator's time in seconds and the G the read used.
fast_read() { # emulator options...
  "$bin/radio_emulator" send "$sample" --line-rate "$@" >"$work/emu.txt" &
  emu_pid=$!
  for _ in $(seq 100); do [ -s "$work/emu.txt" ] && break; sleep 0.02; done
  local dev
  dev=$(head -1 "$work/emu.txt")
  "$bin/de120" read --fast "$dev" "$work/read.120" >"$work/read.out" 2>"$work/read.err"
  wait "$emu_pid"; emu_pid=
  cmp -s "$work/read.120" "$sample" || { echo "fast read ($*): image differs" >&2; exit 1; }
  local busy
  busy=$(sed -n 's/^sent on a busy wire: //p' "$work/emu.txt")
  [ "$busy" = 0 ] || { echo "fast read ($*): $busy sends on a busy wire" >&2; exit 1; }
  if grep -q "standard pace" "$work/read.err"; then
    echo "fast read ($*): $(grep "standard pace" "$work/read.err")" >&2
  fi
  echo "$(sed -n 's/^exchange: \(.*\) s$/\1/p' "$work/emu.txt") \
$(sed -n 's/^Fast read: quiet time G \([0-9]*\) ms, .*/\1/p' "$work/read.out")"
}

report() { # name goal emulator options...
  local name=$1 goal=$2
  shift 2
  for _ in $(seq "$runs"); do
    fast_read "$@"
  done | awk -v name="$name" -v goal="$goal" '{
    byte = 11 / 9600
    minimum = (240 * 41 + 8) * byte
    ratio = $1 / minimum
    printf "%-16s %.3f s, G %2d ms: %.3f x the wire minimum %.3f s (goal %.2f x) -> %s\n",
           name, $1, $2, ratio, minimum, goal, (ratio <= goal ? "within" : "OVER")
  }'
}

report "steady" 1.15
report "16 ms bursts" 1.6 --burst 16
