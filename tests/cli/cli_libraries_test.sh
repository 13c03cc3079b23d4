#!/usr/bin/env bash
# de120 starts on Qt Core alone: no Qt Widgets or Qt Gui linked. de120 print runs the helper
# de120-print from de120's folder with the arguments as given, its streams and its exit status.
#   cli_libraries_test.sh DE120 DE120_PRINT
set -u
de120=$1
helper=$2
command -v ldd >/dev/null 2>&1 || { echo "ldd missing: skipped"; exit 77; }
work_prefix=de120libs
source "$(dirname "$0")/../support/cli_checks.sh"

libs=$(ldd "$de120")
check "de120 lists Qt Core" grep -q "libQt6Core" <<<"$libs"
check "de120 lists no Qt6Widgets" bash -c '! grep -q "libQt6Widgets" <<<"$1"' _ "$libs"
check "de120 lists no Qt6Gui" bash -c '! grep -q "libQt6Gui" <<<"$1"' _ "$libs"
check "de120 lists no Qt6PrintSupport" bash -c '! grep -q "libQt6PrintSupport" <<<"$1"' _ "$libs"
check "de120-print next to de120" [ "$(dirname "$helper")" -ef "$(dirname "$de120")" ]
check "de120-print lists no Qt6Widgets" bash -c '! ldd "$1" | grep -q "libQt6Widgets"' _ "$helper"

# A stand-in helper next to a copy of de120: what it is given and what it gives back.
mkdir "$work/bin" "$work/cwd"
cp "$de120" "$work/bin/de120"
cat >"$work/bin/de120-print" <<'HELPER'
#!/usr/bin/env bash
printf '%s\n' "$@" >"$HELPER_LOG"
pwd >>"$HELPER_LOG"
echo "to stdout"
echo "to stderr" >&2
if [ "${HELPER_WAIT:-}" ]; then
  trap 'echo TERM >>"$HELPER_LOG"; trap - TERM; kill -TERM $$' TERM
  touch "$HELPER_WAIT"
  while :; do sleep 0.05; done
fi
exit "${HELPER_EXIT:-0}"
HELPER
chmod +x "$work/bin/de120-print"
export HELPER_LOG=$work/log

# Arguments byte for byte (a name that is not UTF-8 included), the working folder kept.
name=$'caf\xe9 image.120'
(cd "$work/cwd" && HELPER_EXIT=0 "$work/bin/de120" print "$name" out.pdf 1 35 >"$work/out" 2>"$work/err")
check "helper's exit 0 passed on" [ $? -eq 0 ]
check "arguments as given" cmp -s "$work/log" <(printf '%s\n' "$name" out.pdf 1 35 "$work/cwd")
check "helper's stdout forwarded" [ "$(cat "$work/out")" = "to stdout" ]
check "helper's stderr forwarded" [ "$(cat "$work/err")" = "to stderr" ]
for code in 1 2; do
  HELPER_EXIT=$code "$work/bin/de120" print a.120 b.pdf >/dev/null 2>"$work/err"
  check "helper's exit $code passed on" [ $? -eq $code ]
done
check "exit 2 adds de120's usage" grep -q "^Usage: de120 print \[--empty-rows\] IMAGE PDF \[START END\]" "$work/err"

# Found through the executable's folder, also when de120 is reached by a link from elsewhere.
mkdir "$work/links"
ln -s "$work/bin/de120" "$work/links/de120"
HELPER_EXIT=0 "$work/links/de120" print a.120 b.pdf >/dev/null 2>&1
check "found through a link" [ $? -eq 0 ]

# A kill aimed at de120 alone reaches the helper, and de120 ends by the same signal.
rm -f "$work/waiting"
HELPER_WAIT=$work/waiting "$work/bin/de120" print a.120 b.pdf >/dev/null 2>&1 &
pid=$!
for _ in $(seq 200); do [ -e "$work/waiting" ] && break; sleep 0.02; done
kill -TERM $pid
wait $pid
status=$?
check "SIGTERM ends de120 by the signal" [ $status -eq $((128 + 15)) ]
check "SIGTERM passed to the helper" grep -qx TERM "$work/log"

# Bad argument counts are refused before the helper runs.
rm -f "$work/log"
"$work/bin/de120" print a.120 2>/dev/null
check "too few arguments exit 2" [ $? -eq 2 ]
check "helper not run for bad arguments" [ ! -e "$work/log" ]

# Without the helper: a message and exit 1.
rm "$work/bin/de120-print"
"$work/bin/de120" print a.120 b.pdf 2>"$work/err"
check "missing helper exit 1" [ $? -eq 1 ]
check "missing helper message" grep -q "^de120: cannot run $work/bin/de120-print: " "$work/err"

finish
