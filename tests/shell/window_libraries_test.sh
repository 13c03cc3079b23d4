#!/usr/bin/env bash
# The window starts without Qt Print Support (its printer module loads it when printing is first
# used), and the module it loads is beside it and lists Qt Print Support.
#   window_libraries_test.sh DE120_NORVANE PRINTER_MODULE
set -u
window=$1
module=$2
command -v ldd >/dev/null 2>&1 || { echo "ldd missing: skipped"; exit 77; }
failed=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failed=1; fi
}
libs=$(ldd "$window")
check "the window lists Qt Widgets" grep -q "libQt6Widgets" <<<"$libs"
check "the window lists no Qt6PrintSupport" bash -c '! grep -q "libQt6PrintSupport" <<<"$1"' _ "$libs"
check "the printer module is beside the window" [ "$(dirname "$module")" -ef "$(dirname "$window")" ]
check "the printer module lists Qt6PrintSupport" bash -c 'ldd "$1" | grep -q "libQt6PrintSupport"' _ "$module"
exit $failed
