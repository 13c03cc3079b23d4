#!/usr/bin/env bash
# The Windows copy as a user gets it is whole: installed silently into a fresh prefix, and the
# portable zip unpacked into a folder named with a blank and outside ASCII. From each folder
# alone (nothing of the build's Qt on the DLL or plugin path):
#   - de120.exe print writes a PDF whose text reads (pdftotext), de120.exe bandmap a PNG and an
#     SVG; a helper that misses its platform plugin says so on stderr and fails at once (never a
#     box waiting for a click);
#   - the window opens a file, F1 shows the user guide (its pictures beside it);
#   - in German the window's standard buttons and key names are Qt's own German ones ("Ja",
#     "Nein", "Abbrechen", "Strg+Umschalt+S"), read from the screen by OCR (tesseract).
#   installed_copy_test.sh BUILD_WINDOWS_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: installed_copy_test.sh BUILD_WINDOWS_DIR}" && pwd)

setup=$(ls "$build"/DE120_Norvane-*-win64.exe 2>/dev/null | head -n1)
zip=${setup%.exe}.zip
[ -f "$setup" ] || { echo "FAIL: no installer in $build (scripts/windows --package makes it)"; exit 1; }
[ -f "$zip" ] || { echo "FAIL: no portable zip beside $setup"; exit 1; }
for tool in pdftotext tesseract xwd xwdtopnm pamscale pnmtopng unzip; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/windows installs it)"; exit 1; }
done
tesseract --list-langs 2>/dev/null | grep -qx deu ||
  { echo "FAIL: tesseract has no German (tesseract-ocr-deu; scripts/windows installs it)"; exit 1; }

# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"
wine_env_start || { echo "FAIL: Wine or Xvfb did not start"; exit 1; }
trap wine_env_stop EXIT
# The copy alone: no Qt of the build's.
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
drive_c="$WINEPREFIX/drive_c"
shots="$build/wine-results/installed-copy"
mkdir -p "$shots"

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

work="$drive_c/work"
mkdir -p "$work"
cp "$root/tests/data/sample.120" "$work/Home scanner.120"
image_win='C:\work\Home scanner.120'

# The silent install (/D= last and unquoted, so a folder without blanks) and the unpacked zip.
timeout 300 wine "$setup" /S '/D=C:\Apps\DE120Norvane' >"$WINE_ENV_DIR/setup.log" 2>&1
check "the silent install succeeded" [ $? -eq 0 ]
wineserver -w
zip_parent="$drive_c/users/Public/Tragbar Käfer"
mkdir -p "$zip_parent"
unzip -q "$zip" -d "$zip_parent"
zip_folder=$(basename "$zip" .zip)

# wine_run SECONDS LOG PROGRAM ARGS...: the program from the work folder, ended when it takes
# longer (a box waiting for a click would); its status.
wine_run() {
  local seconds="$1" log="$2"
  shift 2
  (cd "$work" && timeout "$seconds" wine "$@" >"$log.out" 2>"$log.err")
}

# A window's picture, by its X window, as PNG (the screen's own picture misses Wine's popups).
snap() { xwd -id "$1" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$2"; }
# The text OCR reads in a window's picture, enlarged three times for the small fonts: what it
# reads as a block of lines and as scattered words (a button with the focus frame around it is
# read in one way or the other).
read_text() {
  pngtopnm "$1" | pamscale 3 | pnmtopng >"$1.big.png" || return 1
  tesseract "$1.big.png" - -l "$2" --psm 6 2>/dev/null
  tesseract "$1.big.png" - -l "$2" --psm 11 2>/dev/null
}
# The first visible window whose name matches, waited for up to SECONDS.
wait_window() {
  local name="$1" seconds="$2" id=""
  for _ in $(seq 1 $((seconds * 2))); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n1)
    [ -n "$id" ] && break
    sleep 0.5
  done
  echo "$id"
}
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }
end_windows() {
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
}

# check_copy NAME WINDOWS_FOLDER UNIX_FOLDER
check_copy() {
  local name="$1" win="$2" dir="$3"
  local bin_win="$win\\bin" log="$WINE_ENV_DIR/$name"
  echo "-- $name: $win"

  for lang in de fr es it nl pl pt_BR ja; do
    check "$name: Qt's own $lang translation is shipped" test -s "$dir/bin/translations/qtbase_$lang.qm"
  done
  check "$name: the user guide is there" test -s "$dir/docs/guide.md"
  local picture missing=""
  for guide in "$root"/docs/guide*.md; do
    check "$name: $(basename "$guide") is there" test -s "$dir/docs/$(basename "$guide")"
    for picture in $(grep -o '([^()]*\.png)' "$guide" | tr -d '()' | sort -u); do
      [ -s "$dir/docs/$picture" ] || missing+=" $picture"
    done
  done
  check "$name: every picture of the guide is beside it (missing:$missing)" test -z "$missing"

  # de120 print: the PDF's text reads.
  rm -f "$work/list.pdf"
  wine_run 120 "$log-print" "$bin_win\\de120.exe" print "$image_win" 'C:\work\list.pdf'
  local status=$?
  check "$name: de120 print succeeded (status $status: $(head -c 300 "$log-print.err"))" [ $status -eq 0 ]
  pdftotext "$work/list.pdf" "$log-list.txt" 2>/dev/null
  check "$name: the PDF names the image" grep -qF 'C:\work\Home scanner.120' "$log-list.txt"
  check "$name: the PDF holds the channels' tags and frequencies" \
    bash -c "grep -qx CALL '$log-list.txt' && grep -qx 146.52000 '$log-list.txt'"

  # de120 bandmap to PNG (the helper) and SVG (de120 itself).
  rm -f "$work/map.png" "$work/map.svg"
  wine_run 120 "$log-png" "$bin_win\\de120.exe" bandmap "$image_win" 'C:\work\map.png'
  status=$?
  check "$name: de120 bandmap to PNG succeeded (status $status: $(head -c 300 "$log-png.err"))" [ $status -eq 0 ]
  check "$name: the band map is a 1200 x 440 PNG" \
    bash -c "file '$work/map.png' | grep -q 'PNG image data, 1200 x 440'"
  wine_run 120 "$log-svg" "$bin_win\\de120.exe" bandmap "$image_win" 'C:\work\map.svg'
  status=$?
  check "$name: de120 bandmap to SVG succeeded (status $status)" [ $status -eq 0 ]
  check "$name: the SVG band map names the banks" \
    bash -c "grep -q '<svg' '$work/map.svg' && grep -q '>Bank 0' '$work/map.svg'"

  # The window with a file, and F1.
  (cd "$work" && wine "$bin_win\\DE120_Norvane.exe" "$image_win" >"$log-window.log" 2>&1 &)
  local window guide
  window=$(wait_window 'Home scanner\.120' 60)
  check "$name: the window opened the file" test -n "$window"
  if [ -n "$window" ]; then
    sleep 2
    xdotool windowfocus --sync "$window" 2>/dev/null
    xdotool key F1
    guide=$(wait_window '^DE120 Norvane User Guide$' 30)
    check "$name: F1 shows the user guide" test -n "$guide"
    if [ -n "$guide" ]; then
      sleep 2
      snap "$guide" "$shots/$name-guide.png"
      check "$name: the guide window shows the guide's text" \
        bash -c "tesseract '$shots/$name-guide.png' - -l eng 2>/dev/null | grep -qi \"a user.s guide\""
    fi
  fi
  end_windows

  # In German: Qt's own texts in the menu and on the standard buttons.
  cp "$root/tests/data/sample.120" "$work/Home scanner.120"
  (cd "$work" && LANG=de_DE.UTF-8 LC_CTYPE=C.UTF-8 LC_ALL='' wine "$bin_win\\DE120_Norvane.exe" "$image_win" \
    >"$log-german.log" 2>&1 &)
  window=$(wait_window 'Home scanner\.120' 60)
  check "$name: the German window opened the file" test -n "$window"
  if [ -n "$window" ]; then
    sleep 2
    local before menu box
    before=$(visible_windows)
    xdotool windowfocus --sync "$window" 2>/dev/null
    xdotool key alt+d # Datei
    sleep 3
    menu=$(comm -13 <(echo "$before") <(visible_windows) | head -n1)
    check "$name: Alt+D opens the German file menu" test -n "$menu"
    if [ -n "$menu" ]; then
      snap "$menu" "$shots/$name-menu-de.png"
      read_text "$shots/$name-menu-de.png" deu >"$log-menu.txt"
      check "$name: the German menu names the keys Strg+Umschalt+S ($(tr '\n' ' ' <"$log-menu.txt" | head -c 200))" \
        grep -Eq 'Strg\+Umschalt\+[S5]' "$log-menu.txt"
    fi
    xdotool key Escape
    sleep 0.5
    xdotool key Escape
    sleep 0.5
    # A changed name, then closing: the question with the standard buttons.
    xdotool type X
    xdotool key Return
    sleep 1
    xdotool key alt+F4
    box=$(wait_window '^DE120 Norvane$' 20)
    check "$name: closing with a change asks first" test -n "$box"
    if [ -n "$box" ]; then
      sleep 1
      snap "$box" "$shots/$name-question-de.png"
      read_text "$shots/$name-question-de.png" deu >"$log-question.txt"
      local words
      words=$(tr '\n' ' ' <"$log-question.txt")
      check "$name: the question's buttons are Ja, Nein, Abbrechen ($words)" \
        bash -c "grep -qw Ja '$log-question.txt' && grep -qw Nein '$log-question.txt' && grep -qw Abbrechen '$log-question.txt'"
      xdotool key Escape # Abbrechen: the window stays
      sleep 1
      check "$name: Abbrechen keeps the window" test -n "$(wait_window 'Home scanner\.120' 5)"
    fi
  fi
  end_windows
  check "$name: the file was not changed" cmp -s "$root/tests/data/sample.120" "$work/Home scanner.120"
}

check_copy installed 'C:\Apps\DE120Norvane' "$drive_c/Apps/DE120Norvane"
check_copy zip "C:\\users\\Public\\Tragbar Käfer\\$zip_folder" "$zip_parent/$zip_folder"

# A helper whose platform plugin is missing fails in words, at once, without a box.
zip_bin="$zip_parent/$zip_folder/bin"
mv "$zip_bin/platforms" "$zip_bin/platforms-away"
start=$(date +%s)
wine_run 60 "$WINE_ENV_DIR/no-plugin" "C:\\users\\Public\\Tragbar Käfer\\$zip_folder\\bin\\de120.exe" \
  bandmap "$image_win" 'C:\work\none.png'
status=$?
took=$(($(date +%s) - start))
mv "$zip_bin/platforms-away" "$zip_bin/platforms"
check "without its platform plugin de120 bandmap fails with status 1 (status $status after $took s)" [ $status -eq 1 ]
check "and says why on stderr ($(head -c 300 "$WINE_ENV_DIR/no-plugin.err"))" \
  grep -q 'qwindows.dll' "$WINE_ENV_DIR/no-plugin.err"
check "and writes no PNG" test ! -e "$work/none.png"

echo "installed copy and zip: $passed checks passed, $failed failed (pictures in $shots)"
[ "$failed" -eq 0 ]
