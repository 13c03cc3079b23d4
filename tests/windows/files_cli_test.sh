#!/usr/bin/env bash
# de120.exe's files under Wine: names outside ASCII and paths past 260 characters saved and
# printed; Ctrl+C in the middle of a save over a long file leaves no temporary file and the file
# as it was; a temporary file left by a save ended outright is removed at the next save there.
#   files_cli_test.sh BUILD_WINDOWS_DIR LINUX_BUILD_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: files_cli_test.sh BUILD_WINDOWS_DIR LINUX_BUILD_DIR}" && pwd)
de120="$build/bin/de120.exe"
if [ ! -f "$de120" ]; then
  echo "skipped: de120.exe is not built for Windows yet"
  exit 77
fi

# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"
wine_env_start || { echo "FAIL: Wine or Xvfb did not start"; exit 1; }
trap 'wine_env_stop' EXIT
work="$WINE_ENV_DIR/work"
mkdir -p "$work"
cd "$work" || exit 1
cp "$root/tests/data/sample.120" sample.120

passed=0
failed=0
check() {
  local what="$1"
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $what"
  fi
}

# Names the system's code page cannot show, and a path past the classic limit.
deep=$(printf 'd%.0s' $(seq 60))
long="$deep/$deep/$deep/$deep/$deep"
mkdir -p "$long"
wine "$de120" resave sample.120 "Käfer 日本.120" >resave.log 2>&1
check "resave to a name outside ASCII" cmp -s sample.120 "Käfer 日本.120"
wine "$de120" resave "Käfer 日本.120" "$long/radio.120" >resave2.log 2>&1
check "resave into a path past 260 characters" cmp -s sample.120 "$long/radio.120"
wine "$de120" print --empty-rows "$long/radio.120" "Liste ü.pdf" >print.log 2>&1
check "print from a long path to a name outside ASCII" \
  bash -c "pdfinfo 'Liste ü.pdf' 2>/dev/null | grep -qE '^Pages: +19$'"

# Ctrl+C (Wine hands SIGINT to the console program as its Ctrl+C event) during a long save.
mkdir ctrlc
yes 0123456789abcdef | head -c 512M >ctrlc/long.bin
wine "$de120" resave sample.120 ctrlc/long.bin >ctrlc.log 2>&1 &
wpid=$!
seen=no
for _ in $(seq 1 1000); do
  if compgen -G "ctrlc/.de120-*.tmp" >/dev/null; then seen=yes; break; fi
  kill -0 $wpid 2>/dev/null || break
  sleep 0.01
done
pid=$(pgrep -f 'de120.exe resave sample.120 ctrlc/long.bin' | head -1)
[ -n "$pid" ] && kill -INT "$pid"
wait $wpid
check "Ctrl+C caught the save under way" [ $seen = yes ]
sleep 0.5
check "Ctrl+C leaves no temporary file" [ "$(ls -A ctrlc)" = long.bin ]
check "Ctrl+C leaves the file as it was" [ "$(head -c 16 ctrlc/long.bin)" = 0123456789abcdef ]

# A file of the temporary files' form that no record names, and one of the form earlier
# versions used: a save touches neither (files_windows_tests removes what a record names).
mkdir stale
head -c 3000 /dev/zero >stale/.de120-0a1b2c3d.tmp
echo mine >stale/.notes.tmp1
touch -d '2 minutes ago' stale/.de120-0a1b2c3d.tmp stale/.notes.tmp1
wine "$de120" resave sample.120 stale/radio.120 >stale.log 2>&1
check "a save touches no file but its own" \
  [ "$(ls -A stale | tr '\n' ' ')" = ".de120-0a1b2c3d.tmp .notes.tmp1 radio.120 " ]

# A channel list named outside ASCII exported and imported again (the import reads its file
# through the same wide-character calls as the rest).
wine "$de120" export sample.120 "Liste 日本.csv" >export.log 2>&1
check "export to a list named outside ASCII" [ -s "Liste 日本.csv" ]
wine "$de120" import sample.120 "Liste 日本.csv" "Käfer import.120" >import.log 2>&1
check "import from a list named outside ASCII" grep -qF "Liste 日本.csv" import.log
check "the import saved its image" [ -s "Käfer import.120" ]

# An output that is one of the inputs under another name (a hard link, a name outside ASCII):
# files are told apart by their volume and file index.
cp sample.120 "Käfer 日本 copy.120"
ln "Käfer 日本 copy.120" "hard 日本.csv"
wine "$de120" export "Käfer 日本 copy.120" "hard 日本.csv" >same.log 2>&1
check "export onto a hard link of its image is refused" grep -qF "is the input file" same.log
cp "Käfer 日本 copy.120" "map 日本.svg"
wine "$de120" bandmap "map 日本.svg" "map 日本.svg" >same-svg.log 2>&1
check "bandmap onto its image is refused" grep -qF "is the input file" same-svg.log
ln -f "map 日本.svg" "map 日本.png"
wine "$de120" bandmap "map 日本.svg" "map 日本.png" >same-png.log 2>&1
check "bandmap's PNG onto a hard link of its image is refused" grep -qF "is the input file" same-png.log
check "the images are intact" bash -c 'cmp -s sample.120 "Käfer 日本 copy.120" && cmp -s sample.120 "map 日本.svg"'
wine "$de120" bandmap "Käfer 日本 copy.120" "map 日本 other.png" >other-png.log 2>&1
check "bandmap to another name still works" [ -s "map 日本 other.png" ]

# A backups folder and a backup named outside ASCII (a user's profile folder often is): de120
# backups lists the backup by its whole path and knows its kind from its name. The setting goes
# in through a registry file in UTF-16, whatever the terminal's encoding.
backups_win='C:\Sicherungen 日本'
backups="$WINEPREFIX/drive_c/Sicherungen 日本"
mkdir -p "$backups"
cp sample.120 "$backups/Käfer 日本 before save 2024-06-01 08-00-00.120"
printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\DE120\\DE120\\Settings]\r\n"BackupFolder"="%s"\r\n' \
  "${backups_win//\\/\\\\}" | iconv -f UTF-8 -t UTF-16 >backups.reg
wine regedit /S backups.reg >regedit.log 2>&1
wine "$de120" backups >backups.log 2>&1
check "de120 backups lists a backup in a folder outside ASCII by its whole path" \
  grep -qF 'before save  14  C:\Sicherungen 日本\Käfer 日本 before save 2024-06-01 08-00-00.120' backups.log

echo "files under Wine: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
