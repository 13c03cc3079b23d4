#!/usr/bin/env bash
# What Orca itself says of a read, its status bar command and two saves: Orca (with speech-dispatcher, whose dummy
# module is all this machine has) on the window under its own Xvfb, D-Bus session and
# accessibility bus; its debug log records every text it speaks. Run by hand, not by ctest: Orca
# starts only when no other Orca of the same user runs, and the round takes about a minute.
#   orca_listen.sh DE120_Norvane sample.120 radio_emulator [OUTDIR]
# Prints what Orca spoke after the read began; fails when the progress, the read's end or either
# save was not spoken. Skips (77) when a tool is missing or another Orca runs.
set -u
app=$1
image=$2
emulator=$3

# The keys one at a time, held as a person holds them: Orca sees every key before the window.
press() {
  local mod=$1 k=$2
  xdotool keydown "$mod"
  sleep 0.4
  xdotool keydown "$k"
  sleep 0.2
  xdotool keyup "$k"
  sleep 0.2
  xdotool keyup "$mod"
}

if [ "${5:-}" = --session ]; then
  work=$4
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
  bus=$!
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  "$emulator" send "$image" --wait 170 >"$work/radio.log" 2>&1 &
  radio=$!
  for _ in $(seq 50); do
    [ -s "$work/radio.log" ] && break
    sleep 0.1
  done
  mkdir -p "$work/config/DE120"
  printf '[Settings]\nCommPort=%s\n' "$(head -1 "$work/radio.log")" >"$work/config/DE120/DE120.conf"
  cp "$image" "$work/start.120"
  export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work"
  orca --debug-file "$work/orca.log" -u "$work/orca-prefs" >"$work/orca.out" 2>&1 &
  orca=$!
  sleep 4
  QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$app" "$work/start.120" >"$work/app.log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.2
  done
  # There is no window manager: the window is given the focus, and given it back whenever a
  # box closes, as a window manager does (Orca reads progress bars of the active window only).
  xdotool windowfocus --sync "$win"
  sleep 3
  echo "READ BEGINS" >"$work/mark"
  press Alt_L t
  sleep 1.5
  xdotool key r
  sleep 2
  xdotool key Return
  sleep 0.7
  xdotool windowfocus --sync "$win"
  # The emulator tells how long the exchange took once it is over.
  for _ in $(seq 180); do
    grep -q "^exchange: " "$work/radio.log" && break
    sleep 0.5
  done
  sleep 4
  # Orca's status bar command: Orca (Insert) with Enter on the keypad, twice.
  xdotool keydown Insert
  sleep 0.4
  xdotool key KP_Enter
  sleep 0.15
  xdotool key KP_Enter
  sleep 0.4
  xdotool keyup Insert
  sleep 3
  # The image read has no file: Save asks for a name, the second Save writes without asking.
  press Control_L s
  sleep 3
  xdotool type --delay 20 "$work/saved.120"
  sleep 0.5
  xdotool key Return
  sleep 1
  xdotool windowfocus --sync "$win"
  sleep 4
  press Control_L s
  sleep 4
  # Orca's log is written in blocks: more to say pushes the last block out; then Orca ends.
  for _ in $(seq 8); do
    xdotool key Down
    sleep 0.4
  done
  sleep 2
  kill "$orca"
  for _ in $(seq 150); do
    kill -0 "$orca" 2>/dev/null || break
    sleep 0.2
  done
  kill "$pid" "$bus" "$radio" 2>/dev/null
  wait "$pid" 2>/dev/null
  exit 0
fi

skip() {
  echo "SKIP: $1"
  exit 77
}
for tool in orca speech-dispatcher Xvfb dbus-run-session dbus-send xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is missing"
done
pgrep -u "$(id -u)" -x orca >/dev/null && skip "another Orca of this user runs (Orca allows one)"

work=${4:-$(mktemp -d /tmp/de120orca.XXXXXX)}
mkdir -p "$work"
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
dbus-run-session -- bash "$0" "$app" "$image" "$emulator" "$work" --session
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
grep -q "Another screen reader" "$work/orca.out" 2>/dev/null && skip "another Orca started meanwhile"

# What Orca spoke from the read on, without the echo of each key typed.
grep -a "SPEECH OUTPUT: " "$work/orca.log" | sed -e 's/^.*SPEECH OUTPUT: //' -e "s/' *{.*\$//" \
  -e "s/^'//" -e "s/'\$//" >"$work/spoken.txt"
sed -n '/^return $/,$p' "$work/spoken.txt" | grep -v '^[^ ]* $\|^left \(alt\|control\|shift\) $' \
  >"$work/after-read.txt"
cat "$work/after-read.txt"
echo "(Orca's log: $work/orca.log)"
rc=0
want() {
  if grep -qx -- "$1" "$work/after-read.txt"; then
    echo "ok: $2"
  else
    echo "FAIL: $2"
    rc=1
  fi
}
want "[0-9]* percent\." "the read's progress is spoken"
want "notification Read from VR-120 complete\." "the read's end is spoken"
want "Read from VR-120 complete\. statusbar\." "Orca's status bar command reads the status line"
[ "$(grep -cx "notification Saved to saved.120\." "$work/after-read.txt")" = 2 ] &&
  echo "ok: both saves are spoken" || {
  echo "FAIL: both saves are spoken"
  rc=1
}
exit $rc
