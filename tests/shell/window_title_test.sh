#!/usr/bin/env bash
# The title bar of a real X session shows the caption exactly, with nothing of the platform's
# added ("VR-120 Norvane v1.0", not "VR-120 Norvane v1.0 — <application name>").
#   window_title_test.sh DE120_Norvane
set -u
app=$1
if [ "${2:-}" = --session ]; then
  # Inside the X session: start the window with a settings store of its own (so no user's
  # settings are read or written), wait until it is mapped, print its names.
  work=$3
  HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb \
    "$app" >"$work/app.log" 2>&1 &
  pid=$!
  id=""
  for _ in $(seq 100); do
    id=$(xwininfo -root -tree 2>/dev/null | awk '/"DE120_Norvane"/ { print $1; exit }')
    [ -n "$id" ] && xprop -id "$id" _NET_WM_NAME 2>/dev/null | grep -q '"' && break
    id=""
    sleep 0.2
  done
  [ -n "$id" ] && xprop -id "$id" _NET_WM_NAME WM_NAME
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  exit 0
fi

for tool in xvfb-run xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/install-deps)"; exit 77; }
done
work_prefix=de120title
source "$(dirname "$0")/../support/cli_checks.sh"

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$app" --session "$work" >"$work/props" 2>&1
check "main window found" grep -q "_NET_WM_NAME" "$work/props"
check "title bar shows the caption" \
  grep -qx '_NET_WM_NAME(UTF8_STRING) = "VR-120 Norvane v1.0"' "$work/props"
check "legacy name the same" grep -qx 'WM_NAME(STRING) = "VR-120 Norvane v1.0"' "$work/props"
[ "$failed" -eq 0 ] || cat "$work/props"
finish
