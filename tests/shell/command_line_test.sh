#!/usr/bin/env bash
# DE120_Norvane's command line: --version (the About box's version), --help, and the files named
# on it opened at start, each in a tab, the last one shown (its name in the title bar of a real X
# session).
#   command_line_test.sh DE120_Norvane SAMPLE.120
set -u
app=$1
sample=$2
work_prefix=de120cmdline
source "$(dirname "$0")/../support/cli_checks.sh"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
chmod 700 "$work"

QT_QPA_PLATFORM=offscreen "$app" --version >"$work/version" 2>&1
check "--version exits 0" test $? -eq 0
check "--version shows 1.0" grep -qx "DE120 1.0" "$work/version"
QT_QPA_PLATFORM=offscreen "$app" --help >"$work/help" 2>&1
check "--help exits 0" test $? -eq 0
check "--help names the file argument" grep -q "\[file\]" "$work/help"
# Without any display, as on a server or in a package build: they print and exit 0.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$app" --version >"$work/version" 2>&1
check "--version without a display exits 0" test $? -eq 0
check "--version without a display shows 1.0" grep -qx "DE120 1.0" "$work/version"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$app" --help >"$work/help" 2>&1
check "--help without a display exits 0" test $? -eq 0
check "--help without a display names the file argument" grep -q "\[file\]" "$work/help"
QT_QPA_PLATFORM=offscreen "$app" --no-such-option >"$work/bad" 2>&1
check "an unknown option is refused" test $? -ne 0

if command -v Xvfb >/dev/null && command -v xprop >/dev/null && command -v xwininfo >/dev/null; then
  source "$(dirname "$0")/../support/x_display.sh"
  trap 'x_display_stop; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
  cp "$sample" "$work/radio.120"
  check "an X server of its own" x_display_start
  (cd "$work" && exec env QT_QPA_PLATFORM=xcb "$app" radio.120 >app.log 2>&1) &
  pid=$!
  : >"$work/props"
  id=$(wait_for_window "$pid" 'radio\.120')
  [ -n "$id" ] && xprop -id "$id" _NET_WM_NAME >"$work/props" 2>&1
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  x_display_stop
  check "a relative file on the command line is opened at start" \
    grep -qx "_NET_WM_NAME(UTF8_STRING) = \"VR-120 Norvane v1.0 - $work/radio.120\"" "$work/props"
  [ "$failed" -eq 0 ] || cat "$work/props" "$work/app.log"
  # Several files (the desktop passes all it was given): each in a tab, the last one shown.
  cp "$sample" "$work/club.120"
  check "an X server of its own for several files" x_display_start
  (cd "$work" && exec env QT_QPA_PLATFORM=xcb "$app" radio.120 club.120 >app.log 2>&1) &
  pid=$!
  : >"$work/props2"
  id=$(wait_for_window "$pid" 'club\.120')
  [ -n "$id" ] && xprop -id "$id" _NET_WM_NAME >"$work/props2" 2>&1
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  x_display_stop
  check "several files on the command line open, the last one shown" \
    grep -qx "_NET_WM_NAME(UTF8_STRING) = \"VR-120 Norvane v1.0 - $work/club.120\"" "$work/props2"
  [ "$failed" -eq 0 ] || cat "$work/props2" "$work/app.log"
else
  echo "skipped the X session part: Xvfb, xprop or xwininfo is missing"
fi
finish
