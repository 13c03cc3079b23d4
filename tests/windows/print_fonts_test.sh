#!/usr/bin/env bash
# de120.exe print under Wine, with the fonts Wine and the machine have: the PDF's text is in a
# scalable face it carries (no bitmap face, which prints tiny unreadable text), reads back
# whole, and its file name line keeps the path's backslashes, also in Japanese (a Japanese
# face draws a backslash as a yen sign); the paper is the system's: Letter in the United
# States, A4 elsewhere.
#   print_fonts_test.sh BUILD_WINDOWS_DIR [LINUX_BUILD_DIR]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: print_fonts_test.sh BUILD_WINDOWS_DIR [LINUX_BUILD_DIR]}" && pwd)
de120="$build/bin/de120.exe"
if [ ! -f "$de120" ]; then
  echo "skipped: de120.exe is not built for Windows yet"
  exit 77
fi
command -v pdffonts >/dev/null || { echo "skipped: pdffonts (poppler-utils) is not installed"; exit 77; }

# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"
wine_env_start || { echo "FAIL: Wine or Xvfb did not start"; exit 1; }
trap 'wine_env_stop' EXIT
work="$WINE_ENV_DIR/work"
mkdir -p "$work/Käfer"
cd "$work" || exit 1
cp "$root/tests/data/sample.120" "Käfer/sample.120"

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

image=$(winepath -w "$work/Käfer/sample.120")
for lang in en_US.UTF-8 de_DE.UTF-8 ja_JP.UTF-8; do
  pdf="$work/list-$lang.pdf"
  # The language from LANG; Wine's own character set from LC_CTYPE (a locale this machine may
  # lack would turn the path's letters into others before de120 sees them).
  env -u LC_ALL -u LC_MESSAGES LANG=$lang LC_CTYPE=C.UTF-8 wine "$de120" print "$image" "$(winepath -w "$pdf")" 1 35 \
    >"$work/print.out" 2>"$work/print.err"
  check "$lang: print exits 0 ($(tr -d '\r' <"$work/print.err" | head -c 200))" [ $? -eq 0 ]
  fonts=$(pdffonts "$pdf" 2>/dev/null | tail -n +3)
  echo "$lang: $(awk '{ print $1 }' <<<"$fonts" | tr '\n' ' ')"
  check "$lang: the PDF carries fonts" [ -n "$fonts" ]
  check "$lang: no bitmap (Type 3) font" bash -c '! grep -q "Type 3" <<<"$1"' _ "$fonts"
  check "$lang: every font embedded" bash -c '! awk "\$(NF-4) != \"yes\"" <<<"$1" | grep -q .' _ "$fonts"
  text=$(pdftotext -layout "$pdf" - 2>/dev/null)
  check "$lang: title" grep -qF "VR-120 Norvane" <<<"$text"
  check "$lang: a channel row" grep -Eq "Bank 0 - 0 +CALL +146.52000 +NFM +Off" <<<"$text"
  check "$lang: the path with its backslashes" grep -qF -- "$image" <<<"$text"
  check "$lang: no yen sign" bash -c '! grep -qF "¥" <<<"$1"' _ "$text"
done

# The paper of the system's locale (which Wine takes from LC_ALL): landscape pages of 792 x 612
# points for Letter, 842 x 595 for A4.
cp "$root/tests/data/sample.120" sample.120
for locale in en_US.UTF-8:792x612 de_DE.UTF-8:842x595 ja_JP.UTF-8:842x595; do
  LC_ALL=${locale%%:*} wine "$de120" print sample.120 paper.pdf 1 35 >/dev/null 2>&1
  size=$(pdfinfo paper.pdf 2>/dev/null | sed -n 's/^Page size: *\([0-9]*\)[.0-9]* x \([0-9]*\).*/\1x\2/p')
  check "${locale%%:*}: paper ${locale#*:} (got ${size:-none})" [ "$size" = "${locale#*:}" ]
  rm -f paper.pdf
done

echo "print fonts under Wine: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
