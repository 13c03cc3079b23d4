#!/usr/bin/env bash
# Text from outside the program never reaches the terminal raw: the same hostile texts (a title
# sequence, a screen erase, CR LF that forges a line, DEL, a lone 0x9B, the C1 control U+009B,
# the right-to-left override U+202E) as tags, file names, port names and a process name, fed to
# every command that prints outside text. What each command prints (both streams) must hold no
# control character but LF, no C1 control, no bidirectional control and only valid UTF-8.
set -u
de120=$1
data=$2
work_prefix=de120hostile
source "$(dirname "$0")/../support/cli_checks.sh"

names=(
  $'t\e]0;PWNED\a'
  $'c\e[2J\e[H'
  $'f\r\nBank 9 - 9: forged'
  $'d\x7f'
  $'lone\x9b'
  $'c1\xc2\x9b'
  $'rl\xe2\x80\xaeelif'
)

# Whether the file holds only what a terminal shows as it is.
clean() {
  python3 - "$1" <<'EOF'
import sys
data = open(sys.argv[1], 'rb').read()
try:
    text = data.decode('utf-8')
except UnicodeDecodeError as e:
    sys.exit(f"invalid UTF-8 at {e.start}: {data[max(0, e.start - 20):e.start + 20]!r}")
bidi = {0x061C, 0x200E, 0x200F, *range(0x202A, 0x202F), *range(0x2066, 0x206A)}
for i, ch in enumerate(text):
    cp = ord(ch)
    if (cp < 0x20 and ch != '\n') or 0x7F <= cp <= 0x9F or cp in bidi:
        sys.exit(f"raw U+{cp:04X} at {i}: {text[max(0, i - 20):i + 20]!r}")
EOF
}

# Runs a command; its two streams must be clean and must have said something.
shown() { # name, command...
  local name=$1
  shift
  "$@" >"$work/out" 2>"$work/err" </dev/null
  cat "$work/out" "$work/err" >"$work/both"
  check "$name: something printed" [ -s "$work/both" ]
  check "$name: nothing raw" clean "$work/both"
}

cp "$data/sample.120" "$work/radio.120"
printf 'Ch,MHz,Mode,Pref,Label\r\n7,146.52000,NFM,p,"CALL"\r\n' >"$work/list.csv"
printf 'Frequency,Name\n433.125,A\n' >"$work/other.csv"
printf 'Frequency,Name\n146.52,A\n' >"$work/nothing.csv" # a frequency the image holds

# Tags: each hostile text in a channel's six bytes.
cp "$data/sample.120" "$work/tags.120"
for i in "${!names[@]}"; do
  printf '%s' "${names[$i]:0:6}" | dd of="$work/tags.120" bs=1 seek=$((2560 + 6 * i)) conv=notrunc \
    status=none
done
shown "check tags" "$de120" check "$work/tags.120"
check "check shows a title sequence escaped" grep -qF 't\x1B]0;P' "$work/both"
check "check shows CR LF escaped" grep -qF 'f\x0D\x0ABan' "$work/both"
# Tags are the image's single-byte characters: even bytes that would read as UTF-8 are escaped.
check "check shows the override's bytes escaped" grep -qF 'rl\xE2\x80\xAE' "$work/both"
shown "diff tags" "$de120" diff "$data/sample.120" "$work/tags.120"

for n in "${names[@]}"; do
  label=$(printf '%q' "$n")
  mkdir -p "$work/d"
  missing="$work/d/$n.120"
  # A file that is not there: the error names it.
  for cmd in check diff resave export import sort copy print bandmap write verify; do
    case $cmd in
      check) args=("$missing") ;;
      diff) args=("$missing" "$work/radio.120") ;;
      resave) args=("$missing" "$work/d/out.120") ;;
      export) args=("$missing" "$work/d/out.csv") ;;
      import) args=("$missing" "$work/list.csv" "$work/d/out.120") ;;
      sort) args=("$missing" "$work/d/out.120" --by freq) ;;
      copy) args=("$missing" "$work/radio.120" "$work/d/out.120") ;;
      print) args=("$missing" "$work/d/out.pdf") ;;
      bandmap) args=("$missing" "$work/d/out.svg") ;;
      write | verify) args=("$work/d/no-port" "$missing") ;;
    esac
    shown "$cmd of a missing $label" "$de120" "$cmd" "${args[@]}"
  done
  # A file that is plainly no image: the refusal names it.
  cp "$work/list.csv" "$work/d/$n.120"
  shown "check of a list named $label" "$de120" check "$work/d/$n.120"
  shown "diff of a list named $label" "$de120" diff "$work/d/$n.120" "$work/radio.120"
  # The import summary names the list; an output into a missing folder names the output.
  cp "$work/list.csv" "$work/d/$n.csv"
  shown "import summary of $label" "$de120" import "$work/radio.120" "$work/d/$n.csv" \
    "$work/d/merged.120"
  check "import of $label wrote its output" [ -f "$work/d/merged.120" ]
  cp "$work/other.csv" "$work/d/$n other.csv"
  shown "table import summary of $label" "$de120" import "$work/radio.120" "$work/d/$n other.csv" \
    "$work/d/table.120"
  cp "$work/nothing.csv" "$work/d/$n nothing.csv"
  shown "table import of nothing from $label" "$de120" import "$work/radio.120" \
    "$work/d/$n nothing.csv" "$work/d/none.120"
  # The copy's summary names the source, whether something was copied or not.
  cp "$work/radio.120" "$work/d/$n src.120"
  shown "copy summary of $label" "$de120" copy "$work/d/$n src.120" "$work/radio.120" \
    "$work/d/copied.120" --duplicates keep --rows 1-3
  check "copy of $label wrote its output" [ -f "$work/d/copied.120" ]
  shown "copy of nothing from $label" "$de120" copy "$work/d/$n src.120" "$work/radio.120" \
    "$work/d/none.120" --rows 1-3
  shown "export into $label" "$de120" export "$work/radio.120" "$work/d/$n/out.csv"
  shown "resave into $label" "$de120" resave "$work/radio.120" "$work/d/$n/out.120"
  # Ports: a device that is not there.
  shown "read from port $label" "$de120" read --no-backup "$work/d/$n" "$work/d/read.120"
  shown "test-cable on port $label" "$de120" test-cable "$work/d/$n"
  # Arguments the tool does not know.
  shown "unknown command $label" "$de120" "$n"
  shown "unknown layout $label" "$de120" export --layout "$n" "$work/radio.120" "$work/d/x.csv"
  rm -rf "$work/d"
done

# backups: the listed names.
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$work/config/DE120" "$work/backups"
chmod 700 "$work/backups"
printf '[Settings]\nBackupFolder=%s\n' "$work/backups" >"$work/config/DE120/DE120.conf"
for i in "${!names[@]}"; do
  cp "$data/sample.120" "$work/backups/${names[$i]} before save 2024-04-0$((i + 1)) 08-00-00.120"
done
shown "backups" "$de120" backups
check "backups lists them all" [ "$(grep -c 'before save' "$work/out")" -eq "${#names[@]}" ]
check "backups shows a lone byte escaped" grep -qF 'lone\x9B before' "$work/both"
check "backups shows a C1 control escaped" grep -qF 'c1\xC2\x9B before' "$work/both"
check "backups shows DEL escaped" grep -qF 'd\x7F before' "$work/both"
check "backups shows the override escaped" grep -qF 'rl\u202Eelif before' "$work/both"
check "backups keeps CR LF off its lines" grep -qF 'f\x0D\x0ABank 9 - 9: forged before' "$work/both"

# The port-holder message: another program, whose name is hostile, holds the port.
if command -v python3 >/dev/null && [ -e /proc/self/fd ]; then
  python3 -c '
import os, pty, sys, time
m, s = pty.openpty()
open(sys.argv[1], "w").write(os.ttyname(s))
time.sleep(60)' "$work/pty" &
  ptyholder=$!
  for _ in $(seq 100); do [ -s "$work/pty" ] && break; sleep 0.05; done
  port=$(cat "$work/pty")
  holder="$work/"$'\e]0;PWNED\a'
  cp "$(command -v sleep)" "$holder"
  "$holder" 60 <>"$port" &
  held=$!
  sleep 0.2
  shown "test-cable on a port held by a hostile name" "$de120" test-cable "$port"
  check "the holder is named, escaped" grep -qF '\x1B]0;PWNED\x07 (process' "$work/both"
  kill "$held" "$ptyholder" 2>/dev/null
  wait 2>/dev/null
fi

finish
