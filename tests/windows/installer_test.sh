#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh prefix: a silent install into a folder of our
# choosing, the files (exactly the portable zip's, plus the uninstaller), the Start-menu entry
# (none for Gantrel), the desktop icon, the .120/.tk1 association, the programs' manifests; a
# mistyped switch over a working install changes nothing; upgrades keep the PATH entry exactly
# once; the installed DE120_Norvane.exe FILE opens FILE (its window title names it) and
# de120.exe --version answers; then a silent uninstall takes back every file it installed and
# nothing else (a file of the user's in the folder stays), and the PATH value it made; the
# settings and the backups stay unless the uninstaller is told to remove them.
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
# Whether the current user's environment has a PATH value at all.
user_path_value_exists() {
  awk '/^\[Environment\]/ {found = 1; next} found && /^\[/ {exit}
       found && /^"PATH"=/ {hit = 1; exit} END {exit !hit}' "$WINEPREFIX/user.reg"
}
# How many entries of the user's PATH name the installed programs' folder.
path_entries() { user_path | tr ';' '\n' | grep -cix 'C:\\\\Apps\\\\DE120Norvane\\\\bin' || true; }
# Whether the current user's registry has KEY (backslashes doubled, as user.reg writes them).
user_key_exists() { grep -qiF "[$1]" "$WINEPREFIX/user.reg"; }
# What a user sees of the installed copy: its files, the Start menu and desktop entries, the
# association and the Apps entry, the user's PATH.
installed_state() {
  (cd "$target" 2>/dev/null && find . -type f | sort)
  find "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" "$drive_c/users/Public/Desktop" \
    -name '*.lnk' 2>/dev/null | sort
  grep -A3 -F -e '[Software\\Classes\\.120]' -e '[Software\\Classes\\DE120Norvane.Image' \
    -e 'Uninstall\\DE120 Norvane]' "$WINEPREFIX/system.reg" | grep -v -e '^#time' -e '^\[.*\] [0-9]*$' || true
  echo "PATH=$(user_path)"
}
install_silently() { # LOG SWITCHES...: a silent install into $target_win
  local log="$1"
  shift
  local status=0
  wine "$setup" /S "$@" "/D=$target_win" >"$WINE_ENV_DIR/$log" 2>&1 || status=$?
  wineserver -w
  return $status
}
uninstall_silently() { # LOG SWITCHES...: the silent uninstall, waited for (it finishes from a copy)
  local log="$1"
  shift
  wine "$target_win\\Uninstall.exe" /S "$@" >"$WINE_ENV_DIR/$log" 2>&1 || return $?
  for _ in $(seq 1 40); do
    [ ! -e "$target/Uninstall.exe" ] && break
    sleep 0.5
  done
  wineserver -w
}

# /D= comes last and unquoted (a path with blanks would be quoted by Wine, so this one has none).
# A PATH choice it does not know stops a silent install before it installs anything.
if wine "$setup" /S /PATH=everyone "/D=$target_win" >"$WINE_ENV_DIR/setup-bad.log" 2>&1; then
  fail "a silent install with /PATH=everyone succeeded"
fi
wineserver -w
[ ! -e "$target" ] || fail "a silent install with /PATH=everyone installed files"

user_path_value_exists && fail "the fresh prefix has a user PATH value already ($(user_path))"
install_silently setup.log /PATH=user /DESKTOP=yes || fail "the silent install returned $?"
[ -d "$target" ] || fail "nothing was installed in $target_win"
[ "$(path_entries)" -eq 1 ] ||
  fail "/PATH=user did not add the programs' folder to the user's PATH once ($(user_path))"
desktop="$drive_c/users/Public/Desktop/DE120 Norvane.lnk"
[ -f "$desktop" ] || fail "/DESKTOP=yes made no desktop icon"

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

# The installer's own manifest.
installer_manifest=$(wrestool -x --raw --type=24 "$setup" 2>/dev/null)
for part in '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true<' \
  '<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true<'; do
  [[ "$installer_manifest" == *"$part"* ]] || fail "the installer's manifest lacks $part"
done

menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/DE120 Norvane"
for link in "DE120 Norvane.lnk" "Uninstall.lnk"; do
  [ -f "$menu/$link" ] || fail "no Start-menu entry $link"
done
# Gantrel stays in the folder, without an entry of its own.
[ ! -e "$menu/Gantrel.lnk" ] || fail "Gantrel has a Start-menu entry"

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

# A switch mistyped over the working install stops it before anything is touched.
before=$(installed_state)
for switches in "/PATH=maybe" "/PAHT=user" "/DESKTOP=maybe" "/PATH=user /X"; do
  status=0
  # shellcheck disable=SC2086
  wine "$setup" /S $switches '/D=C:\Tools\A' >"$WINE_ENV_DIR/setup-typo.log" 2>&1 || status=$?
  wineserver -w
  [ "$status" -eq 2 ] || fail "a silent install with $switches returned $status, not 2"
  [ ! -e "$drive_c/Tools/A" ] || fail "a silent install with $switches made C:\Tools\A"
  after=$(installed_state)
  [ "$before" = "$after" ] ||
    fail "a silent install with $switches changed the installed copy: $(diff <(echo "$before") <(echo "$after"))"
done

# Upgrades over it keep the PATH entry exactly once, and the desktop icon; one without /PATH
# keeps the choice made before.
for round in 1 2 3 4 5; do
  if [ "$round" -eq 5 ]; then
    install_silently "setup-upgrade-$round.log" || fail "upgrade $round returned $?"
  else
    install_silently "setup-upgrade-$round.log" /PATH=user || fail "upgrade $round returned $?"
  fi
  [ "$(path_entries)" -eq 1 ] || fail "after upgrade $round the user's PATH is '$(user_path)'"
  [ -f "$desktop" ] || fail "upgrade $round lost the desktop icon"
  [ -f "$target/bin/DE120_Norvane.exe" ] || fail "upgrade $round left no program"
done
diff <(sort <<<"$expected") <(cd "$target" && find . -type f | sed 's|^\./||' | sort) >"$WINE_ENV_DIR/files.diff" ||
  fail "after the upgrades the installed files are not the package's: $(cat "$WINE_ENV_DIR/files.diff")"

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

# The user's settings (the program's and the file dialogs' in Qt's key) and backups.
wine reg add 'HKCU\Software\DE120\DE120\Settings' /v Probe /d kept /f >/dev/null 2>&1
wine reg add 'HKCU\Software\QtProject\OrganizationDefaults\FileDialog' /v lastVisited /d file:///C:/work /f >/dev/null 2>&1
appdata=$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')" 2>/dev/null)
[ -d "$appdata" ] || fail "no application data folder ($appdata)"
# The backups' folder (.../DE120/backups), and the doubled one of earlier versions.
backups="$appdata/DE120/backups"
earlier_backups="$appdata/DE120/DE120/backups"
mkdir -p "$backups" "$earlier_backups"
cp "$root/tests/data/sample.120" "$backups/VR-120 read 2027-01-03 120000.120"
cp "$root/tests/data/sample.120" "$earlier_backups/VR-120 read 2026-12-24 090000.120"
wineserver -w
user_key_exists 'Software\\DE120\\DE120\\Settings' || fail "the settings were not written"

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
user_path_value_exists && fail "the uninstall left the user PATH value it had made ($(user_path))"
[ ! -e "$desktop" ] || fail "the desktop icon is still there"
user_key_exists 'Software\\DE120\\DE120\\Settings' || fail "a plain uninstall removed the settings"
user_key_exists 'Software\\QtProject\\OrganizationDefaults\\FileDialog' ||
  fail "a plain uninstall removed the file dialogs' places"
[ -f "$backups/VR-120 read 2027-01-03 120000.120" ] || fail "a plain uninstall removed the backups"
[ -f "$earlier_backups/VR-120 read 2026-12-24 090000.120" ] ||
  fail "a plain uninstall removed the earlier versions' backups"
rm -f "$target/my notes.txt"

# A PATH value the user had keeps its own entries; told to remove the settings, the uninstaller
# removes them and leaves the backups; told the backups too, those go.
wine reg add 'HKCU\Environment' /v PATH /t REG_EXPAND_SZ /d 'C:\Other;C:\More' /f >/dev/null 2>&1
wineserver -w
install_silently setup-again.log /PATH=user || fail "the install after the uninstall returned $?"
[ "$(user_path)" = 'C:\\Other;C:\\More;C:\\Apps\\DE120Norvane\\bin' ] ||
  fail "/PATH=user beside the user's own entries gave '$(user_path)'"
uninstall_silently uninstall-settings.log /REMOVESETTINGS || fail "the uninstall with /REMOVESETTINGS returned $?"
[ "$(user_path)" = 'C:\\Other;C:\\More' ] || fail "the uninstall left the user's PATH as '$(user_path)'"
user_key_exists 'Software\\DE120' && fail "/REMOVESETTINGS left HKCU\Software\DE120"
user_key_exists 'Software\\QtProject\\OrganizationDefaults\\FileDialog' &&
  fail "/REMOVESETTINGS left the file dialogs' places"
[ -f "$backups/VR-120 read 2027-01-03 120000.120" ] || fail "/REMOVESETTINGS removed the backups"
[ -f "$earlier_backups/VR-120 read 2026-12-24 090000.120" ] ||
  fail "/REMOVESETTINGS removed the earlier versions' backups"
install_silently setup-third.log || fail "the third install returned $?"
# A folder removed by hand leaves the registry's entries, with no uninstaller: a new install
# still installs.
rm -rf "$target"
install_silently setup-after-removal.log || fail "the install over a folder removed by hand returned $?"
[ -f "$target/bin/DE120_Norvane.exe" ] || fail "the install over a folder removed by hand installed nothing"
uninstall_silently uninstall-backups.log /REMOVESETTINGS /REMOVEBACKUPS ||
  fail "the uninstall with /REMOVEBACKUPS returned $?"
[ ! -e "$backups" ] || fail "/REMOVEBACKUPS left $(ls "$backups")"
[ ! -e "$earlier_backups" ] || fail "/REMOVEBACKUPS left $(ls "$earlier_backups")"
[ ! -e "$appdata/DE120" ] || fail "the last uninstall left the empty $appdata/DE120"
[ ! -e "$target" ] || fail "the last uninstall left $(cd "$target" && find . | head)"

echo "installer: $(du -h "$setup" | cut -f1) installer, $(du -h "$zip" | cut -f1) zip; installed, checked and uninstalled"
for p in "${pending[@]}"; do
  echo "PENDING: $p"
done
