#!/usr/bin/env bash
# DE120_Norvane's command line: --version (the About box's version), --help, too many files, and
# a file named on it opened at start (its name in the title bar of a real X session).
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

if command -v xvfb-run >/dev/null && command -v xprop >/dev/null && command -v xwininfo >/dev/null; then
  cp "$sample" "$work/radio.120"
  cat >"$work/session" <<'EOS'
cd "$1" || exit 1
QT_QPA_PLATFORM=xcb "$2" radio.120 >app.log 2>&1 &
pid=$!
for _ in $(seq 100); do
  id=$(xwininfo -root -tree 2>/dev/null | awk '/"DE120_Norvane"/ { print $1; exit }')
  [ -n "$id" ] && xprop -id "$id" _NET_WM_NAME 2>/dev/null | grep -q 'radio.120' && break
  sleep 0.2
done
[ -n "$id" ] && xprop -id "$id" _NET_WM_NAME
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit 0
EOS
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/session" "$work" "$app" >"$work/props" 2>&1
  check "a relative file on the command line is opened at start" \
    grep -qx "_NET_WM_NAME(UTF8_STRING) = \"VR-120 Norvane v1.0 - $work/radio.120\"" "$work/props"
  [ "$failed" -eq 0 ] || cat "$work/props" "$work/app.log"
else
  echo "skipped the X session part: xvfb-run, xprop or xwininfo is missing"
fi
finish
