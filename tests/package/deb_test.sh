#!/usr/bin/env bash
# Builds the Debian package from the build tree into a scratch folder, checks it with lintian
# (no errors; warnings listed), unpacks it with dpkg -x and runs the programs from there.
#   deb_test.sh CPackConfig.cmake
set -u
config=$1
work_prefix=de120deb
source "$(dirname "$0")/../support/cli_checks.sh"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/install-deps)"; exit 77; }
done

cpack --config "$config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1
check "cpack builds the package" test $? -eq 0
deb=$(ls "$work"/out/de120-norvane_*.deb 2>/dev/null | head -1)
check "the package is there" test -n "$deb"
[ -n "$deb" ] || { cat "$work/cpack.log"; finish; exit 1; }

dpkg-deb -f "$deb" Section >"$work/section"
check "section hamradio" grep -qx hamradio "$work/section"
dpkg-deb -f "$deb" Depends >"$work/depends"
check "dependencies from dpkg-shlibdeps" grep -q 'libqt6widgets6' "$work/depends"
check "the serial library is a dependency" grep -q 'libqt6serialport6' "$work/depends"
check "Qt Print Support is a dependency (the printer module)" grep -q 'libqt6printsupport6' "$work/depends"
check "Qt's own translations are a dependency" grep -q 'qt6-translations-l10n' "$work/depends"

if command -v lintian >/dev/null; then
  lintian --no-tag-display-limit "$deb" >"$work/lintian" 2>&1
  check "lintian finds no errors" bash -c "! grep -q '^E:' '$work/lintian'"
  grep -E '^[EW]:' "$work/lintian" | sed 's/^/lintian: /'
else
  echo "lintian part skipped: lintian is missing"
fi

root=$work/root
dpkg -x "$deb" "$root"
id=org.de120.Norvane
for f in usr/bin/DE120_Norvane usr/bin/de120 \
  usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
  usr/share/mime/packages/$id.xml usr/share/icons/hicolor/scalable/apps/$id.svg \
  usr/share/man/man1/de120.1.gz usr/share/man/man1/DE120_Norvane.1.gz \
  usr/share/doc/de120-norvane/copyright usr/share/doc/de120-norvane/changelog.gz \
  usr/share/doc/de120-norvane/guide.md usr/share/doc/de120-norvane/window.png \
  usr/libexec/de120-norvane/de120-print; do
  check "holds /$f" test -s "$root/$f"
done
check "holds the printer module in the program's library folder" \
  bash -c 'find "$1/usr/lib" -path "*/de120-norvane/libde120_printer.so" | grep -q .' _ "$root"
# Every language of the guide and every picture it shows, beside it where Help > User Guide
# looks from /usr/bin.
missing=""
for guide in "$(dirname "$0")"/../../docs/guide*.md; do
  [ -s "$root/usr/share/doc/de120-norvane/$(basename "$guide")" ] || missing+=" $(basename "$guide")"
  for picture in $(grep -o '([^()]*\.png)' "$guide" | tr -d '()' | sort -u); do
    [ -s "$root/usr/share/doc/de120-norvane/$picture" ] || missing+=" $picture"
  done
done
check "the guides and their pictures are installed (missing:$missing)" test -z "$missing"
for size in 16 22 24 32 48 64 128 256; do
  check "holds the ${size} px icon" test -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
rule=$root/usr/lib/udev/rules.d/70-de120-norvane-cable.rules
check "holds the cable's udev rule" test -s "$rule"
for ids in 0403:6001 067b:2303 1a86:7523 10c4:ea60; do
  check "the rule lets the seat's user use $ids and keeps ModemManager away" grep -Eq \
    "^ATTRS\{idVendor\}==\"${ids%%:*}\", ATTRS\{idProduct\}==\"${ids##*:}\", TAG\+=\"uaccess\", ENV\{ID_MM_DEVICE_IGNORE\}=\"1\"$" "$rule"
done
check "no Gantrel on Linux" bash -c "! find '$root' -iname 'gantrel*' | grep -q ."
check "no test or benchmark programs" bash -c "[ \$(ls '$root/usr/bin' | wc -l) -eq 2 ]"

# Run from the unpacked tree, as the menu entry's Exec line starts it.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
program=${exec_line%% *}
check "Exec names an installed program" test -x "$root/usr/bin/$program"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
chmod 700 "$work"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/$program" --version >"$work/version" 2>&1
check "the packaged window program runs" grep -qx "DE120 1.0" "$work/version"
"$root/usr/bin/de120" --help >"$work/help" 2>&1
check "the packaged de120 runs" grep -q "de120 resave" "$work/help"
"$root/usr/bin/de120" print "$(dirname "$0")/../data/sample.120" "$work/list.pdf" >"$work/print" 2>&1
check "the packaged de120 print finds its helper and writes the PDF" test -s "$work/list.pdf"
"$root/usr/bin/de120" bandmap "$(dirname "$0")/../data/sample.120" "$work/map.png" >"$work/map" 2>&1
check "the packaged de120 bandmap finds its helper and writes the PNG" test -s "$work/map.png"

# F1 in the packaged window shows the packaged guide (an X server of its own).
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  source "$(dirname "$0")/../support/x_display.sh"
  x_display_start || { check "Xvfb starts" false; finish; exit 1; }
  cp "$(dirname "$0")/../data/sample.120" "$work/sample.120"
  bash -c '
    QT_QPA_PLATFORM=xcb "$1" "$2" >"$3/window.log" 2>&1 &
    pid=$!
    for _ in $(seq 300); do
      id=$(xdotool search --onlyvisible --name "sample.120" 2>/dev/null | head -n1)
      [ -n "$id" ] && break
      sleep 0.2
    done
    if [ -n "$id" ]; then
      sleep 1
      xdotool windowfocus --sync "$id" 2>/dev/null
      xdotool key F1
      for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^DE120 Norvane User Guide\$" 2>/dev/null | grep -q . && {
          echo "guide shown"
          break
        }
        sleep 0.2
      done
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exit 0' f1 "$root/usr/bin/DE120_Norvane" "$work/sample.120" "$work" >"$work/f1" 2>&1
  check "F1 in the packaged window shows the packaged guide" grep -qx "guide shown" "$work/f1"
  # Print Preview loads the printer module from the package's library folder before it asks
  # for the range (without the module a message box says so instead).
  bash -c '
    QT_QPA_PLATFORM=xcb "$1" "$2" >"$3/preview.log" 2>&1 &
    pid=$!
    for _ in $(seq 300); do
      id=$(xdotool search --onlyvisible --name "sample.120" 2>/dev/null | head -n1)
      [ -n "$id" ] && break
      sleep 0.2
    done
    if [ -n "$id" ]; then
      sleep 1
      xdotool windowfocus --sync "$id" 2>/dev/null
      xdotool key alt+f
      sleep 0.5
      xdotool key v
      for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^Print Preview\.\.\.\$" 2>/dev/null | grep -q . && {
          echo "range asked"
          break
        }
        sleep 0.2
      done
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exit 0' preview "$root/usr/bin/DE120_Norvane" "$work/sample.120" "$work" >"$work/preview" 2>&1
  check "Print Preview in the packaged window loads its printer module" grep -qx "range asked" "$work/preview"
  x_display_stop
else
  echo "F1 part skipped: Xvfb or xdotool is missing"
fi
[ "$failed" -eq 0 ] || cat "$work/cpack.log"
finish
