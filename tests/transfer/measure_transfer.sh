#!/usr/bin/env bash
# Times a whole clone read and a whole clone write of de120 against the radio emulator, with
# the emulator sending at the line rate (11 bit times a byte at 9600 baud), and sets the
# figures beside the line-rate minimum and the pacing goals:
#   read:  within 10% of 240 x (0.1 s + the time of 11 bytes on the line)
#   write: within 5% of 240 x 0.1 s + the line time of the last frame (38 bytes)
# Usage: tests/transfer/measure_transfer.sh [BUILD_DIR]   (not part of ctest: it takes a minute)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
bin=$build/bin
sample=$here/../data/sample.120
work=$(mktemp -d "${TMPDIR:-/tmp}/de120measure-XXXXXX")
emu_pid=
cleanup() {
  [ -n "$emu_pid" ] && kill "$emu_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_emulator() { # mode, args...; sets emu_pid and dev
  "$bin/radio_emulator" "$@" --line-rate >"$work/emu.txt" &
  emu_pid=$!
  for _ in $(seq 100); do [ -s "$work/emu.txt" ] && break; sleep 0.02; done
  dev=$(head -1 "$work/emu.txt")
}

now() { date +%s.%N; }

start_emulator send "$sample"
t0=$(now)
"$bin/de120" read "$dev" "$work/read.120" >"$work/read.out" 2>"$work/read.err"
t1=$(now)
wait "$emu_pid"; emu_pid=
cmp -s "$work/read.120" "$sample" || { echo "read: image differs"; exit 1; }
read_emu=$(sed -n 's/^exchange: \(.*\) s$/\1/p' "$work/emu.txt")
read_tool=$(sed -n 's/.* in \([0-9.]*\) s\.$/\1/p' "$work/read.out")

start_emulator receive --out "$work/written.120"
t2=$(now)
"$bin/de120" write "$dev" "$sample" </dev/null >"$work/write.out" 2>"$work/write.err"
t3=$(now)
wait "$emu_pid"; emu_pid=
cmp -s "$work/written.120" "$sample" || { echo "write: image differs"; exit 1; }
write_emu=$(sed -n 's/^exchange: \(.*\) s$/\1/p' "$work/emu.txt")
write_tool=$(sed -n 's/.* in \([0-9.]*\) s\.$/\1/p' "$work/write.out")
gap=$(sed -n 's/^smallest gap between frames: \(.*\) ms$/\1/p' "$work/emu.txt")

awk -v rt="$read_tool" -v re="$read_emu" -v rw="$t0" -v rw1="$t1" \
    -v wt="$write_tool" -v we="$write_emu" -v ww="$t2" -v ww1="$t3" -v gap="$gap" 'BEGIN {
  byte = 11 / 9600
  readBytes = 8 + 240 * 41 + 11 + 3      # received, echo included, plus the last echo
  writeBytes = 8 + 240 * 38 + 16
  readGoal = 240 * (0.1 + 11 * byte)
  writeGoal = 240 * 0.1 + 38 * byte
  printf "byte time at 9600 baud, 11 bits: %.4f ms\n\n", byte * 1000
  printf "read : %.3f s (de120, port open to done), %.3f s (emulator, opening to last request), %.3f s wall\n", rt, re, rw1 - rw
  printf "       line-rate minimum %.2f s (%d bytes); pacing goal %.3f s, limit +10%% %.3f s -> %s (%.2f%% over the goal)\n",
         readBytes * byte, readBytes, readGoal, readGoal * 1.10, (rt <= readGoal * 1.10 ? "within" : "OVER"), (rt / readGoal - 1) * 100
  printf "write: %.3f s (de120, port open to done), %.3f s (emulator, opening to last byte), %.3f s wall\n", wt, we, ww1 - ww
  printf "       line-rate minimum %.2f s (%d bytes); pacing goal %.3f s, limit +5%% %.3f s -> %s (%.2f%% over the goal)\n",
         writeBytes * byte, writeBytes, writeGoal, writeGoal * 1.05, (wt <= writeGoal * 1.05 ? "within" : "OVER"), (wt / writeGoal - 1) * 100
  printf "       smallest gap between frame starts at the receiver: %s ms\n", gap
}'
