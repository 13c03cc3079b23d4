#!/usr/bin/env bash
# The Windows serial line under Wine, on pseudo-terminals mapped to COM ports:
#  1. serial_line_contract_tests.exe with COM5 and COM6 joined as a null-modem pair (pty_pair);
#  2. wine_transfer_tests (a Linux program): de120.exe read, read --fast, write and verify against
#     the radio emulator on a pseudo-terminal mapped to COM5, compared with the Linux de120.
# Usage: tests/transfer/wine_serial_tests.sh [LINUX_BUILD] [WINDOWS_BUILD]
# Needs both builds (scripts/build, scripts/windows). Exits non-zero when a test fails or when
# the run could not be made.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
linux=$(cd "${1:-$root/build}" && pwd)
windows=$(cd "${2:-$root/build-windows}" && pwd)
results="$windows/wine-results/serial"

fail_setup() {
  echo "wine_serial_tests: COULD NOT RUN: $*" >&2
  exit 2
}
for f in "$linux/bin/pty_pair" "$linux/bin/wine_transfer_tests" "$linux/bin/de120" \
         "$windows/bin/serial_line_contract_tests.exe" "$windows/bin/de120.exe"; do
  [ -x "$f" ] || [ -f "$f" ] || fail_setup "$f is missing"
done
rm -rf "$results"
mkdir -p "$results"

# shellcheck source=scripts/wine-env
source "$root/scripts/wine-env"
# The Wine server started here keeps this stderr; what it prints goes to a log.
wine_env_start 2>>"$results/wine-server.log" || fail_setup "Wine or Xvfb did not start"
pair_pid=
cleanup() {
  [ -n "$pair_pid" ] && kill "$pair_pid" 2>/dev/null || true
  wine_env_stop
}
trap cleanup EXIT

status=0

# 1. The contract on COM5, with COM6 as its far end.
pair="$WINE_ENV_DIR/pair"
mkdir -p "$pair"
"$linux/bin/pty_pair" "$pair" >"$results/pty_pair.txt" 2>&1 &
pair_pid=$!
for _ in $(seq 100); do [ -L "$pair/peer" ] && break; sleep 0.02; done
[ -L "$pair/peer" ] || fail_setup "pty_pair made no terminals"
ln -sfn "$pair/line" "$WINEPREFIX/dosdevices/com5"
ln -sfn "$pair/peer" "$WINEPREFIX/dosdevices/com6"
xml="$results/serial_line_contract_tests.xml"
(cd "$windows" && DE120_TEST_PTY_DIR="$(winepath -w "$pair")" timeout 300 \
  wine "$windows/bin/serial_line_contract_tests.exe" "--gtest_output=xml:$(winepath -w "$xml")" \
  >"$results/serial_line_contract_tests.log" 2>&1) || status=1
touch "$pair/stop"
wait "$pair_pid" 2>/dev/null || true
pair_pid=
if [ -s "$xml" ]; then
  grep -o '<testsuites tests="[0-9]*" failures="[0-9]*" disabled="[0-9]*" errors="[0-9]*"' "$xml" |
    sed 's/<testsuites /serial_line_contract_tests.exe: /'
  grep -B1 -A3 '<failure' "$xml" | head -40 || true
else
  echo "serial_line_contract_tests.exe wrote no results"
  status=1
fi

# 2. The transfers end to end.
rm -f "$WINEPREFIX/dosdevices/com5" "$WINEPREFIX/dosdevices/com6"
DE120_WINE_TOOL="$windows/bin/de120.exe" timeout 900 \
  "$linux/bin/wine_transfer_tests" --gtest_output="xml:$results/wine_transfer_tests.xml" \
  >"$results/wine_transfer_tests.log" 2>&1 || status=1
grep -E '^\[  (FAILED|PASSED|SKIPPED) |Failure|wire minimum' "$results/wine_transfer_tests.log" || true

[ "$status" -eq 0 ] && echo "Windows serial line under Wine: passed" || echo "Windows serial line under Wine: FAILED"
exit "$status"
