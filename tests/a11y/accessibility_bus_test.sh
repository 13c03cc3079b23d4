#!/usr/bin/env bash
# The window read through the accessibility bus, as a screen reader reads it: an X server of its
# own (a free display), a private D-Bus session with the accessibility bus of at-spi2-core, and
# walk_window.py checking names, roles and what the focused cell says while keys move the grid.
#   accessibility_bus_test.sh DE120_Norvane sample.120 radio_emulator
# Skips (77) only where the bus cannot start on this machine; fails otherwise.
set -u
app=$1
image=$2
emulator=$3
here=$(cd "$(dirname "$0")" && pwd)
# Debian's own Python, where python3-gi lives (a python3 earlier on PATH may not have it).
python=/usr/bin/python3
[ -x "$python" ] || python=python3

if [ "${4:-}" = --session ]; then
  # Inside the private D-Bus session, on the display given.
  work=$5
  launcher=/usr/libexec/at-spi-bus-launcher
  "$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
  bus=$!
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "SKIP: the accessibility bus did not start"
    kill "$bus" 2>/dev/null
    exit 77
  fi
  # The receiver: the emulator on a pseudo-terminal sends the sample for the read at the end,
  # and the window's settings name its device as the port.
  "$emulator" send "$image" --wait 170 >"$work/radio.log" 2>&1 &
  radio=$!
  for _ in $(seq 50); do
    [ -s "$work/radio.log" ] && break
    sleep 0.1
  done
  mkdir -p "$work/config/DE120"
  printf '[Settings]\nCommPort=%s\n' "$(head -1 "$work/radio.log")" >"$work/config/DE120/DE120.conf"
  # Copies of the sample: one the window starts on, one the workflow opens, changes and saves.
  cp "$image" "$work/start.120"
  cp "$image" "$work/radio.120"
  HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb \
    QT_QPA_PLATFORMTHEME= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$app" "$work/start.120" >"$work/app.log" 2>&1 &
  pid=$!
  # The window takes the keyboard focus (there is no window manager to give it).
  for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.2
  done
  [ -n "${win:-}" ] && xdotool windowfocus --sync "$win" 2>/dev/null
  "$python" "$here/walk_window.py" "$pid" "$work/radio.120" "${win:-0}"
  rc=$?
  kill "$pid" "$bus" "$radio" 2>/dev/null
  wait "$pid" 2>/dev/null
  exit $rc
fi

skip() {
  echo "SKIP: $1"
  exit 77
}
for tool in Xvfb dbus-run-session dbus-send xdotool "$python"; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps)"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is missing (scripts/install-deps)"
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
  2>/dev/null || skip "python3-gi or gir1.2-atspi-2.0 is missing (scripts/install-deps)"

work=$(mktemp -d /tmp/de120a11y.XXXXXX)
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# A free display, chosen by the server itself.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || skip "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -1 "$work/display")"

dbus-run-session -- bash "$0" "$app" "$image" "$emulator" --session "$work"
rc=$?
if [ "$rc" -ne 0 ] && [ "$rc" -ne 77 ]; then
  echo "--- the window's output"
  cat "$work/app.log"
fi
exit $rc
