#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh prefix: a silent install into a folder of our
# choosing, the files (exactly the portable zip's, plus the uninstaller), the Start-menu entries
# and the .120/.tk1 association; the installed DE120_Norvane.exe FILE opens FILE (its window
# title names it) and de120.exe --version answers; then a silent uninstall takes back every
# file it installed and nothing else (a file of the user's in the folder stays).
#   installer_test.sh BUILD_WINDOWS_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: installer_test.sh BUILD_WINDOWS_DIR}" && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
setup=$(ls "$build"/DE120_Norvane-*-win64.exe 2>/dev/null | head -n1)
zip=${setup%.exe}.zip
[ -f "$setup" ] || fail "no installer in $build (scripts/windows --package makes it)"
[ -f "$zip" ] || fail "no portable zip beside $setup"
file "$setup" | grep -q 'PE32+ executable.*x86-64' || fail "$setup is not a 64-bit Windows program"

# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"
wine_env_start || fail "Wine or Xvfb did not start"
trap wine_env_stop EXIT

drive_c="$WINEPREFIX/drive_c"
target_win='C:\Apps\DE120Norvane'
target="$drive_c/Apps/DE120Norvane"

# The current user's PATH as the registry holds it once Wine has written it out.
user_path() {
  awk '/^\[Environment\]/ {found = 1; next} found && /^\[/ {exit}
       found && /^"PATH"=/ {sub(/^"PATH"=(str\(2\):)?"/, ""); sub(/"$/, ""); print; exit}' "$WINEPREFIX/user.reg"
}

# /D= comes last and unquoted (a path with blanks would be quoted by Wine, so this one has none).
# A PATH choice it does not know stops a silent install before it installs anything.
if wine "$setup" /S /PATH=everyone "/D=$target_win" >"$WINE_ENV_DIR/setup-bad.log" 2>&1; then
  fail "a silent install with /PATH=everyone succeeded"
fi
wineserver -w
[ ! -e "$target" ] || fail "a silent install with /PATH=everyone installed files"

wine "$setup" /S /PATH=user "/D=$target_win" >"$WINE_ENV_DIR/setup.log" 2>&1 || fail "the silent install returned $?"
wineserver -w
[ -d "$target" ] || fail "nothing was installed in $target_win"
[[ "$(user_path)" == *'C:\\Apps\\DE120Norvane\\bin'* ]] ||
  fail "/PATH=user did not add the programs' folder to the user's PATH ($(user_path))"

# Exactly the zip's files, and the uninstaller.
expected=$(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||'; echo Uninstall.exe)
installed=$(cd "$target" && find . -type f | sed 's|^\./||')
diff <(sort <<<"$expected") <(sort <<<"$installed") >"$WINE_ENV_DIR/files.diff" ||
  fail "the installed files are not the package's: $(cat "$WINE_ENV_DIR/files.diff")"
for f in bin/Qt6Core.dll bin/platforms/qwindows.dll bin/libstdc++-6.dll bin/Gantrel.exe; do
  [ -f "$target/$f" ] || fail "$f is not installed"
done

# Every program carries the icon (group icon, type 14) and a version resource (type 16) naming
# the installer's version.
version=$(basename "$setup" -win64.exe)
version=${version#DE120_Norvane-}
for exe in "$target"/bin/*.exe; do
  types=$(wrestool -l "$exe" 2>/dev/null | awk '{print $1}' | sort -u | tr '\n' ' ')
  [[ "$types" == *"--type=14 "* && "$types" == *"--type=16 "* ]] ||
    fail "$(basename "$exe") has no icon or no version resource ($types)"
  wrestool -x --raw --type=16 "$exe" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -d '\0' |
    grep -aq "ProductVersion.*$version" || fail "$(basename "$exe")'s version resource does not say $version"
  # The application manifest (resource 1 of type 24): made for Windows 10 and 11, per-monitor DPI
  # aware, long paths; Gantrel (it writes to the system folder) asks for the administrator.
  manifest=$(wrestool -x --raw --type=24 --name=1 "$exe" 2>/dev/null)
  level=asInvoker
  [ "$(basename "$exe")" = Gantrel.exe ] && level=requireAdministrator
  for part in '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' '>PerMonitorV2, PerMonitor<' \
    '<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true<' \
    "<requestedExecutionLevel level=\"$level\""; do
    [[ "$manifest" == *"$part"* ]] || fail "$(basename "$exe")'s manifest lacks $part"
  done
done

menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/DE120 Norvane"
for link in "DE120 Norvane.lnk" "Gantrel.lnk" "Uninstall.lnk"; do
  [ -f "$menu/$link" ] || fail "no Start-menu entry $link"
done

# The association, as the registry holds it once Wine has written it out.
registry_value() { # KEY (with doubled backslashes) -> its default value
  REG_KEY="[$1]" awk 'BEGIN {key = ENVIRON["REG_KEY"]} index($0, key) == 1 {found = 1; next} found && /^\[/ {exit}
                     found && /^@=/ {sub(/^@="/, ""); sub(/"$/, ""); print; exit}' "$WINEPREFIX/system.reg"
}
for ext in 120 tk1; do
  [ "$(registry_value "Software\\\\Classes\\\\.$ext")" = "DE120Norvane.Image" ] ||
    fail ".$ext is not associated with DE120 Norvane"
done
command_value=$(registry_value 'Software\\Classes\\DE120Norvane.Image\\shell\\open\\command')
[ "$command_value" = '\"C:\\Apps\\DE120Norvane\\bin\\DE120_Norvane.exe\" \"%1\"' ] ||
  fail "the open command is $command_value"
icon_value=$(registry_value 'Software\\Classes\\DE120Norvane.Image\\DefaultIcon')
[ "$icon_value" = 'C:\\Apps\\DE120Norvane\\bin\\DE120_Norvane.exe,0' ] || fail "the icon is $icon_value"

pending=()
if [ -f "$target/bin/de120.exe" ]; then
  if (cd "$WINE_ENV_DIR" && wine "$target_win\\bin\\de120.exe" --version >version.txt 2>&1); then
    [ "$(tr -d '\r' <"$WINE_ENV_DIR/version.txt")" = "de120 $version" ] ||
      fail "de120.exe --version said: $(cat "$WINE_ENV_DIR/version.txt")"
  else
    # A de120 without --version yet: it still has to run from the installed folder.
    (cd "$WINE_ENV_DIR" && wine "$target_win\\bin\\de120.exe" --help >help.txt 2>&1) ||
      fail "de120.exe --help returned $?"
    grep -q "Usage: de120" "$WINE_ENV_DIR/help.txt" ||
      fail "de120.exe --help said: $(cat "$WINE_ENV_DIR/help.txt")"
    pending+=("de120.exe --version (this de120 has no --version yet; --help answered)")
  fi
else
  pending+=("de120.exe --version (de120.exe is not built for Windows yet)")
fi

if [ -f "$target/bin/DE120_Norvane.exe" ]; then
  mkdir -p "$drive_c/users/Public/Images"
  cp "$root/tests/data/sample.120" "$drive_c/users/Public/Images/Home scanner.120"
  wine "$target_win\\bin\\DE120_Norvane.exe" 'C:\users\Public\Images\Home scanner.120' \
    >"$WINE_ENV_DIR/window.log" 2>&1 &
  window_pid=$!
  title=""
  for _ in $(seq 1 120); do
    title=$(xdotool search --name 'Home scanner' getwindowname 2>/dev/null | head -n1 || true)
    [ -n "$title" ] && break
    sleep 0.5
  done
  kill "$window_pid" 2>/dev/null || true
  wineserver -k || true
  wait "$window_pid" 2>/dev/null || true
  [ -n "$title" ] || fail "no window named after the file opened (windows: $(xdotool search --name . getwindowname 2>/dev/null | tr '\n' '|'))"
  [[ "$title" == *"Home scanner.120"* ]] || fail "the window title is '$title'"
else
  pending+=("DE120_Norvane.exe FILE (DE120_Norvane.exe is not built for Windows yet)")
fi

# A file of the user's in the folder: the uninstaller must leave it.
echo "my notes" >"$target/my notes.txt"
wine "$target_win\\Uninstall.exe" /S >"$WINE_ENV_DIR/uninstall.log" 2>&1 || fail "the silent uninstall returned $?"
# It finishes from a copy of itself.
left=""
for _ in $(seq 1 40); do
  left=$(cd "$target" && find . -mindepth 1 | sed 's|^\./||' | sort)
  [ "$left" = "my notes.txt" ] && break
  sleep 0.5
done
[ "$left" = "my notes.txt" ] || fail "after the uninstall the folder holds: $left"
wineserver -w
[ ! -e "$menu" ] || fail "the Start-menu entries are still there"
for ext in 120 tk1; do
  [ -z "$(registry_value "Software\\\\Classes\\\\.$ext")" ] || fail ".$ext is still associated"
done
[ -z "$(registry_value 'Software\\Classes\\DE120Norvane.Image\\DefaultIcon')" ] ||
  fail "the file type is still registered"
[[ "$(user_path)" != *'DE120Norvane'* ]] || fail "the user's PATH still names the folder ($(user_path))"

echo "installer: $(du -h "$setup" | cut -f1) installer, $(du -h "$zip" | cut -f1) zip; installed, checked and uninstalled"
for p in "${pending[@]}"; do
  echo "PENDING: $p"
done
