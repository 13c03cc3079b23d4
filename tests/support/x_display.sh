# Shared by the test scripts that show a window on a real X server. x_display_start starts Xvfb
# on a display it picks itself (-displayfd: the server takes the first number free, so tests
# starting displays at the same moment never take the same one, as xvfb-run -a may) and exports
# DISPLAY; x_display_stop ends it. Source it after cli_checks.sh (the server's log goes to $work).
x_display_start() {
  local ready="$work/displayfd"
  : >"$ready"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$ready" >"$work/xvfb.log" 2>&1 &
  X_DISPLAY_PID=$!
  # The number comes once the server takes clients: waited for as long as a busy machine needs
  # (a minute at most), unless the server ended.
  local until=$((SECONDS + 60))
  while [ ! -s "$ready" ]; do
    if ! kill -0 "$X_DISPLAY_PID" 2>/dev/null || [ $SECONDS -ge $until ]; then
      echo "Xvfb did not start:"
      cat "$work/xvfb.log"
      return 1
    fi
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$ready" | tr -d '[:space:]')"
}

x_display_stop() {
  [ -n "${X_DISPLAY_PID:-}" ] || return 0
  kill "$X_DISPLAY_PID" 2>/dev/null
  wait "$X_DISPLAY_PID" 2>/dev/null
  X_DISPLAY_PID=
}

# wait_for_window PID PATTERN: the id of the program's main window (the one of class
# DE120_Norvane) once it is mapped and its name matches PATTERN (grep -E), waited for while the
# program runs (two minutes at most); nothing when that does not come.
wait_for_window() {
  local pid=$1 pattern=$2 until=$((SECONDS + 120)) id
  while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $until ]; do
    for id in $(xwininfo -root -tree 2>/dev/null | awk '/"DE120_Norvane"/ { print $1 }'); do
      if xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" &&
        xprop -id "$id" _NET_WM_NAME 2>/dev/null | grep -Eq "$pattern"; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.2
  done
  return 1
}
