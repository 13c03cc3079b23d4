#!/usr/bin/env bash
# The title bar of a real X session shows the caption exactly, with nothing of the platform's
# added ("VR-120 Norvane v1.0", not "VR-120 Norvane v1.0 — <application name>").
#   window_title_test.sh DE120_Norvane
set -u
app=$1

for tool in Xvfb xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/install-deps)"; exit 77; }
done
work_prefix=de120title
source "$(dirname "$0")/../support/cli_checks.sh"
source "$(dirname "$0")/../support/x_display.sh"
trap 'x_display_stop; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT

check "an X server of its own" x_display_start
# The window with a settings store of its own (so no user's settings are read or written),
# until it is mapped with a name; then its names.
HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb \
  "$app" >"$work/app.log" 2>&1 &
pid=$!
: >"$work/props"
id=$(wait_for_window "$pid" '"')
[ -n "$id" ] && xprop -id "$id" _NET_WM_NAME WM_NAME >"$work/props" 2>&1
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
check "main window found" grep -q "_NET_WM_NAME" "$work/props"
check "title bar shows the caption" \
  grep -qx '_NET_WM_NAME(UTF8_STRING) = "VR-120 Norvane v1.0"' "$work/props"
check "legacy name the same" grep -qx 'WM_NAME(STRING) = "VR-120 Norvane v1.0"' "$work/props"
[ "$failed" -eq 0 ] || cat "$work/props" "$work/app.log"
finish
