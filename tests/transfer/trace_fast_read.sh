#!/usr/bin/env bash
# One de120 read --fast against the radio emulator at the line rate, traced
# (DE120_TRANSFER_TRACE), and where the time of a block goes, over the 41-byte block answers:
#   round trip         from the request's write to its echo's first byte seen, less one byte
#                      time (the pseudo-terminal both ways and the emulator's turn-around)
#   answer late        from the request's write to the answer's last byte seen, less 41 byte times
#   quiet wait         from the answer's last byte seen to the next request's write: the quiet
#                      time G in use and what the program takes beyond it
#   over the wire      a block's time (request to request) less its 41 byte times
#   wake-ups           the program's turns of its event loop for a block
# and the longest gaps between arrivals inside an answer (each makes G longer from then on),
# beside the emulator's own worst lateness. The trace is kept as trace.txt in the folder given
# by TRACE_DIR when that is set.
# Usage: tests/transfer/trace_fast_read.sh [BUILD_DIR] [EMULATOR OPTIONS...]   (~15 s)
#   PROGRAM_RT=1 runs de120 at a real-time priority, as measure_fast_read.sh does.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../../build
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  build=$1
  shift
fi
bin=$build/bin
sample=$here/../data/sample.120
work=$(mktemp -d "${TMPDIR:-/tmp}/de120trace-XXXXXX")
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

"${wire[@]}" "$bin/radio_emulator" send "$sample" --line-rate "$@" >"$work/emu.txt" &
emu_pid=$!
for _ in $(seq 100); do [ -s "$work/emu.txt" ] && break; sleep 0.02; done
dev=$(head -1 "$work/emu.txt")
DE120_TRANSFER_TRACE=$work/trace.txt "${program[@]}" "$bin/de120" read --fast --no-backup \
  "$dev" "$work/read.120" >"$work/read.out" 2>"$work/read.err"
wait "$emu_pid"
emu_pid=
[ -n "${TRACE_DIR:-}" ] && cp "$work/trace.txt" "$TRACE_DIR/trace.txt"
cmp -s "$work/read.120" "$sample" || echo "the image read differs from the one sent" >&2
sed -n 's/^\(exchange\|sent on a busy wire\|latest byte\): /emulator: \1: /p' "$work/emu.txt"
grep -h "^Fast read" "$work/read.out" "$work/read.err" || true

# One "measure value" line per block and measure, then each measure's figures.
awk -v byte="$(awk 'BEGIN { print 11000 / 9600 }')" '
  function close_block(next_at) {
    if (sent == "" || got != 41) return
    print "1 round-trip " first - sent - byte
    print "2 answer-late " last - sent - 41 * byte
    print "3 quiet-wait " next_at - last
    print "4 over-the-wire " next_at - sent - 41 * byte
    print "5 wake-ups " wakes
  }
  $2 == "s" { close_block($1); sent = $1; got = 0; wakes = 0; prev = ""; next }
  $2 == "w" { wakes++; next }
  $2 == "r" && sent != "" {
    if (got == 0) first = $1
    else if (got > 3) print "6 gap " $1 - prev
    got += $3; last = $1; prev = $1
  }' "$work/trace.txt" | sort -k1,1n -k3,3g | awk '
  function flush() {
    if (n == 0) return
    if (name == "gap")
      printf "%-16s longest %.3f %.3f %.3f ms (of %d)\n", "gaps in answers", v[n], v[n - 1], v[n - 2], n
    else
      printf "%-16s median %.3f  90%% %.3f  max %.3f  mean %.3f %s (%d blocks)\n", name, v[int((n + 1) / 2)],
             v[int(n * 0.9)], v[n], sum / n, name == "wake-ups" ? "" : "ms", n
  }
  $2 != name { flush(); name = $2; n = 0; sum = 0 }
  { v[++n] = $3; sum += $3 }
  END { flush() }'
