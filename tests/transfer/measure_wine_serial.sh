#!/usr/bin/env bash
# Times de120.exe's clone reads under Wine against the radio emulator at the line rate (11 bit
# times a byte at 9600 baud), on a pseudo-terminal mapped to COM5, and sets each read beside
# its goal:
#   standard read: at most 1.02 x the pacing, 240 x (0.1 s + the time of 11 bytes on the line)
#   fast read:     at most 1.25 x the wire minimum, (8 + 240 x 41 + 11) byte times
# Time: the emulator's, from its opening message to the program's last request (Wine's own
# start-up is not in it). Each read must give the image byte for byte. With TRACE_DIR set, each
# read's line trace (DE120_TRANSFER_TRACE) is kept there as standard-N.txt / fast-N.txt, and the
# time from each request to the first byte of its answer seen by the program is summed up.
# The emulator runs at a real-time priority where the system allows it (it stands for the wire,
# which never pauses); on a busy machine the program's own pauses look like gaps in the line and
# make the fast read wait longer after each block, so PROGRAM_RT=1 runs de120.exe under Wine at
# a real-time priority too, for the figures of a quiet machine.
# Usage: [KINDS="standard fast"] [PROGRAM_RT=1] tests/transfer/measure_wine_serial.sh
#          [LINUX_BUILD] [WINDOWS_BUILD] [RUNS]   (not part of ctest: about 40 s a run of both)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
linux=$(cd "${1:-$root/build}" && pwd)
windows=$(cd "${2:-$root/build-windows}" && pwd)
runs=${3:-1}
sample=$here/../data/sample.120
for f in "$linux/bin/radio_emulator" "$windows/bin/de120.exe"; do
  [ -f "$f" ] || { echo "measure_wine_serial: $f is missing" >&2; exit 2; }
done

# shellcheck source=scripts/wine-env
source "$root/scripts/wine-env"
wine_env_start 2>/dev/null || { echo "measure_wine_serial: Wine or Xvfb did not start" >&2; exit 2; }
work="$WINE_ENV_DIR/work"
mkdir -p "$work"
emu_pid=
cleanup() {
  [ -n "$emu_pid" ] && kill "$emu_pid" 2>/dev/null || true
  wine_env_stop
}
trap cleanup EXIT

wire=() program=()
if chrt -f 10 true 2>/dev/null; then
  wire=(chrt -f 10)
  if [ "${PROGRAM_RT:-0}" = 1 ]; then
    # (The Wine server a run starts inherits the priority.)
    program=(chrt -f 5)
  fi
fi

# One read; prints the emulator's exchange time in seconds and its request count.
one_read() { # fast|standard run
  local kind=$1 run=$2 args=(read --no-backup)
  [ "$kind" = fast ] && args=(read --fast --no-backup)
  "${wire[@]}" "$linux/bin/radio_emulator" send "$sample" --line-rate >"$work/emu.txt" &
  emu_pid=$!
  for _ in $(seq 100); do [ -s "$work/emu.txt" ] && break; sleep 0.02; done
  ln -sfn "$(head -1 "$work/emu.txt")" "$WINEPREFIX/dosdevices/com5"
  rm -f "$work/read.120" "$work/trace.txt"
  # One Enter on stdin: Wine takes /dev/null for a console, where de120 asks for Enter.
  (cd "$work" && DE120_TRANSFER_TRACE="$(winepath -w "$work")\\trace.txt" \
    "${program[@]}" wine "$windows/bin/de120.exe" "${args[@]}" COM5 "$(winepath -w "$work/read.120")" \
    <<<"" >"$work/read.out" 2>"$work/read.err") || true
  wait "$emu_pid" || true
  emu_pid=
  cmp -s <(head -c 7392 "$sample") "$work/read.120" ||
    { echo "$kind read $run: the image read differs ($(tr -d '\r' <"$work/read.err" | tail -1))" >&2; exit 1; }
  if [ -n "${TRACE_DIR:-}" ] && [ -f "$work/trace.txt" ]; then
    cp "$work/trace.txt" "$TRACE_DIR/$kind-$run.txt"
  fi
  echo "$(sed -n 's/^exchange: \(.*\) s$/\1/p' "$work/emu.txt") $(sed -n 's/^requests: //p' "$work/emu.txt")"
}

# Request to the answer's first byte seen, in ms, over one trace: median, 90 %, max.
answer_delays() { # trace
  awk '$2 == "s" { sent = $1; waiting = 1; next }
       $2 == "r" && waiting { print $1 - sent; waiting = 0 }' "$1" | sort -g | awk '
    { v[++n] = $1 } END { if (n) printf "answers seen %.1f / %.1f / %.1f ms after the request (median / 90%% / max)", v[int((n + 1) / 2)], v[int(n * 0.9)], v[n] }'
}

for kind in ${KINDS:-standard fast}; do
  for run in $(seq "$runs"); do
    line=$(one_read "$kind" "$run")
    extra=
    [ -n "${TRACE_DIR:-}" ] && [ -f "$TRACE_DIR/$kind-$run.txt" ] && extra="; $(answer_delays "$TRACE_DIR/$kind-$run.txt")"
    awk -v kind="$kind" -v run="$run" -v line="$line" -v extra="$extra" 'BEGIN {
      split(line, a, " ")
      byte = 11 / 9600
      if (kind == "standard") { goal = 240 * (0.1 + 11 * byte); limit = 1.02; what = "the pacing" }
      else { goal = (8 + 240 * 41 + 11 * (a[2] - 241)) * byte; limit = 1.25; what = "the wire minimum" }
      ratio = a[1] / goal
      printf "%-8s read %2d: %.3f s, %.4f x %s %.3f s (goal %.2f x) -> %s%s\n", kind, run, a[1], ratio,
             what, goal, limit, ratio <= limit ? "within" : "OVER", extra
    }'
  done
done
