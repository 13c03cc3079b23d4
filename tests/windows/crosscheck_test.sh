#!/usr/bin/env bash
# The same inputs give the same bytes on both platforms: de120.exe under Wine against the Linux
# de120 on a table of images and lists, for resave, export (both layouts), import, sort, diff,
# copy and print (its page count: the PDFs themselves carry dates and font names). For each row
# the exit status and every file written must be the same; diff's report too (line ends aside,
# as Windows writes CRLF to a console).
#   crosscheck_test.sh BUILD_WINDOWS_DIR LINUX_BUILD_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: crosscheck_test.sh BUILD_WINDOWS_DIR LINUX_BUILD_DIR}" && pwd)
linux_build=$(cd "${2:?usage: crosscheck_test.sh BUILD_WINDOWS_DIR LINUX_BUILD_DIR}" && pwd)
linux_de120="$linux_build/bin/de120"
win_de120="$build/bin/de120.exe"

[ -x "$linux_de120" ] || { echo "FAIL: no Linux de120 at $linux_de120"; exit 1; }
if [ ! -f "$win_de120" ]; then
  echo "skipped: de120.exe is not built for Windows yet"
  exit 77
fi

# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"
wine_env_start || { echo "FAIL: Wine or Xvfb did not start"; exit 1; }
work="$WINE_ENV_DIR/work"
trap 'wine_env_stop' EXIT
mkdir -p "$work/in" "$work/linux" "$work/windows"
# The folder's Windows name, asked once (Z:\... on Wine's mapping of /).
win_work=$(winepath -w "$work")
[ -n "$win_work" ] || { echo "FAIL: winepath gave no Windows name for $work"; exit 1; }

# The images: the sample, all zeros, all 0xFF, and a fixed pseudo-random one (every byte value,
# labels and modes out of their lists).
cp "$root/tests/data/sample.120" "$work/in/sample.120"
head -c 7392 /dev/zero >"$work/in/zeros.120"
head -c 7392 /dev/zero | tr '\0' '\377' >"$work/in/ones.120"
LC_ALL=C awk 'BEGIN { srand(120); for (i = 0; i < 7392; i++) printf "%c", int(rand() * 256) }' \
  >"$work/in/noise.120"
images=(sample zeros ones noise)
lists=("$root/tests/data/sample.csv" "$root/tests/data/csv_other_program.csv"
       "$here/data/crlf_list.csv" "$here/data/odd_list.csv")
for l in "${lists[@]}"; do cp "$l" "$work/in/"; done

passed=0
failed=0
rows=0
# row NAME OUTPUTS -- ARGS: runs de120 ARGS on both sides (IN/ and OUT/ stand for the input and
# output folders) and compares the exit status, the OUTPUTS files and the standard output.
row() {
  local name=$1 outputs=$2
  shift 3
  rows=$((rows + 1))
  local linux_args=() win_args=() a
  for a in "$@"; do
    linux_args+=("$(sed -e "s|^IN/|$work/in/|" -e "s|^OUT/|$work/linux/|" <<<"$a")")
    case "$a" in
      IN/*) win_args+=("$win_work\\in\\${a#IN/}") ;;
      OUT/*) win_args+=("$win_work\\windows\\${a#OUT/}") ;;
      *) win_args+=("$a") ;;
    esac
  done
  rm -f "$work"/linux/* "$work"/windows/*
  local linux_status=0 win_status=0
  (cd "$work" && env -u DISPLAY QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$work/xdg" \
    "$linux_de120" "${linux_args[@]}" >"$work/linux.out" 2>"$work/linux.err") || linux_status=$?
  (cd "$work" && wine "$win_de120" "${win_args[@]}" >"$work/windows.out" 2>"$work/windows.err") ||
    win_status=$?
  local bad=""
  [ "$linux_status" = "$win_status" ] || bad+=" exit status $linux_status on Linux, $win_status on Windows;"
  local f
  for f in $outputs; do
    if [[ "$f" == pages:* ]]; then
      f=${f#pages:}
      local lp wp
      lp=$(pdfinfo "$work/linux/$f" 2>/dev/null | sed -n 's/^Pages: *//p')
      wp=$(pdfinfo "$work/windows/$f" 2>/dev/null | sed -n 's/^Pages: *//p')
      [ -n "$lp" ] && [ "$lp" = "$wp" ] || bad+=" $f has ${lp:-no} pages on Linux, ${wp:-no} on Windows;"
    elif [ -f "$work/linux/$f" ] || [ -f "$work/windows/$f" ]; then
      cmp -s "$work/linux/$f" "$work/windows/$f" || bad+=" $f differs;"
    fi
  done
  # Every file one side wrote, the other wrote too.
  local lf wf
  lf=$(cd "$work/linux" && ls)
  wf=$(cd "$work/windows" && ls)
  [ "$lf" = "$wf" ] || bad+=" files written: Linux [$lf], Windows [$wf];"
  if [ "$name" != print* ]; then
    cmp -s <(tr -d '\r' <"$work/linux.out") <(tr -d '\r' <"$work/windows.out") ||
      bad+=" the output differs;"
  fi
  if [ -z "$bad" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $name:$bad"
    echo "  Linux:   $(head -c 300 "$work/linux.err")"
    echo "  Windows: $(tr -d '\r' <"$work/windows.err" | head -c 300)"
  fi
}

for image in "${images[@]}"; do
  row "resave $image" "out.120" -- resave "IN/$image.120" "OUT/out.120"
  row "export own $image" "list.csv" -- export "IN/$image.120" "OUT/list.csv"
  row "export chirp $image" "list.csv" -- export --layout chirp "IN/$image.120" "OUT/list.csv"
  for by in freq tag mode; do
    row "sort by $by $image" "sorted.120" -- sort "IN/$image.120" "OUT/sorted.120" --by "$by"
  done
  row "sort by freq desc rows $image" "sorted.120" -- \
    sort "IN/$image.120" "OUT/sorted.120" --by freq --desc --rows 65-200
  row "diff $image sample" "" -- diff "IN/$image.120" "IN/sample.120"
  for list in "${lists[@]}"; do
    row "import $(basename "$list") into $image" "merged.120" -- \
      import "IN/$image.120" "IN/$(basename "$list")" "OUT/merged.120"
  done
  row "print $image" "pages:list.pdf" -- print --empty-rows "IN/$image.120" "OUT/list.pdf"
  row "print $image rows 100-180" "pages:part.pdf" -- \
    print --empty-rows "IN/$image.120" "OUT/part.pdf" 100 180
done
# The channels in use only (de120 print's default), over a range in the grid's numbering.
row "print sample in use" "pages:list.pdf" -- print IN/sample.120 OUT/list.pdf
row "print noise in use Bank 1 - 0 to Bank 2 - 63" "pages:part.pdf" -- \
  print IN/noise.120 OUT/part.pdf "Bank 1 - 0" "Bank 2 - 63"
# A CHIRP list (the sample's, which the rows above found the same on both sides) read back.
"$linux_de120" export --layout chirp "$work/in/sample.120" "$work/in/sample_chirp.csv" >/dev/null
row "import chirp list into noise" "merged.120" -- import IN/noise.120 IN/sample_chirp.csv OUT/merged.120
# de120 copy: the same channels, every byte, in the same places, and the same summary.
for image in "${images[@]}"; do
  row "copy sample into $image" "copied.120" -- copy IN/sample.120 "IN/$image.120" OUT/copied.120
  row "copy $image into sample, replacing" "copied.120" -- \
    copy "IN/$image.120" IN/sample.120 OUT/copied.120 --rows 1-300 --to 100 --duplicates replace
done
# Errors: a file too short to be an image, a missing file.
head -c 100 /dev/zero >"$work/in/short.120"
row "resave short" "out.120" -- resave IN/short.120 OUT/out.120
row "export missing" "list.csv" -- export IN/missing.120 OUT/list.csv
# An output that is one of the inputs, refused on both (last: a failure to refuse would change
# an input).
row "copy onto its target" "" -- copy IN/sample.120 IN/noise.120 IN/noise.120

echo "cross-check: $passed of $rows rows the same on Linux and Windows"
[ "$failed" -eq 0 ]
