#!/usr/bin/env bash
# de120 print end to end: the PDF's pages and texts as poppler reads them back.
set -u
de120=$1
data=$2
work_prefix=de120print
source "$(dirname "$0")/../support/cli_checks.sh"
has() { grep -Eq -- "$2" <<<"$1"; }   # text, pattern
lacks() { ! grep -Eq -- "$2" <<<"$1"; }
pages() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Pages: *//p'; }
page_text() { pdftotext -layout -f "$2" -l "$2" "$1" - 2>/dev/null; } # file, page

# All 640 rows, empty channels included: 19 landscape pages; ".pdf" added to a name without a
# dot.
cp "$data/sample.120" "$work/sample.120"
# Run as on a headless machine: no display, no platform chosen.
env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY \
  "$de120" print --empty-rows "$work/sample.120" "$work/all" 2>"$work/err"
check "print exit" [ $? -eq 0 ]
check "named all.pdf" [ -f "$work/all.pdf" ]
check "19 pages" [ "$(pages "$work/all.pdf")" = 19 ]
size=$(pdfinfo "$work/all.pdf" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\).*/\1 \2/p')
check "landscape pages" awk -v s="$size" 'BEGIN { split(s, a, " "); exit !(a[1] > a[2]) }'

p1=$(page_text "$work/all.pdf" 1)
check "title on page 1" has "$p1" "VR-120 Norvane"
check "date and page line" has "$p1" "[0-9].* - Page 1 of 19"
check "file name line" has "$p1" "^ *$work/sample.120 *\$"
check "heading row" has "$p1" "# +Tag +Freq +Mode +Pref"
check "first channel row" has "$p1" "Bank 0 - 0 +CALL +146.52000 +NFM +Off"
check "a channel with Pref On" has "$p1" "Bank 0 - 1 +PMR1 +446.00625 +NFM +On"
check "page 1 ends at row 35" has "$p1" "Bank 0 - 34"
check "row 36 not on page 1" lacks "$p1" "Bank 0 - 35"
check "hidden columns not printed" lacks "$p1" "Step|Masked|Dev"

p2=$(page_text "$work/all.pdf" 2)
check "no title on page 2" lacks "$p2" "VR-120 Norvane"
check "page 2 line" has "$p2" " - Page 2 of 19"
check "file name on page 2" has "$p2" "$work/sample.120"
check "page 2 starts at row 36" has "$p2" "Bank 0 - 35"

p19=$(page_text "$work/all.pdf" 19)
check "last page line" has "$p19" " - Page 19 of 19"
check "last page from row 631" has "$p19" "Bank 9 - 54"
check "last page ends at row 640" has "$p19" "Bank 9 - 63 +LAST +430.00000 +NFM +Off"
check "last page row 630 not repeated" lacks "$p19" "Bank 9 - 53"

# A range: 1 to 71 is 35, 35 and 1 rows.
"$de120" print "$work/sample.120" "$work/range.pdf" 1 71 --empty-rows 2>/dev/null
check "range exit" [ $? -eq 0 ]
check "range pages" [ "$(pages "$work/range.pdf")" = 3 ]
p3=$(page_text "$work/range.pdf" 3)
check "range last page" has "$p3" "Bank 1 - 6 *\$"
check "range ends at 71" lacks "$p3" "Bank 1 - 7"
check "range page count in line" has "$p3" " - Page 3 of 3"
"$de120" print "$work/sample.120" "$work/one.pdf" 1 35 2>/dev/null
check "default range one page" [ "$(pages "$work/one.pdf")" = 1 ]

# By default only the channels in use: the sample's 14 on one page, in grid order, no empty row
# between them.
"$de120" print "$work/sample.120" "$work/inuse.pdf" 2>/dev/null
check "in use exit" [ $? -eq 0 ]
check "in use one page" [ "$(pages "$work/inuse.pdf")" = 1 ]
inuse=$(page_text "$work/inuse.pdf" 1)
check "in use page line" has "$inuse" " - Page 1 of 1"
check "in use first and last" has "$inuse" "Bank 0 - 0 +CALL.*"
check "in use last row" has "$inuse" "Bank 9 - 63 +LAST"
check "in use rows in order" has "$(tr '\n' ' ' <<<"$inuse")" "Bank 0 - 6 +CB .* +Bank 0 - 63 +S20 .* Bank 1 - 0 +TOWER"
check "no empty row" lacks "$inuse" "Bank 0 - 7"
# The range in the grid's own numbering: "Bank 1 - 0" to "Bank 1 - 6" are rows 65 to 71.
"$de120" print "$work/sample.120" "$work/banks.pdf" "Bank 1 - 0" "bank 1-6" --empty-rows 2>/dev/null
check "bank range exit" [ $? -eq 0 ]
banks=$(page_text "$work/banks.pdf" 1)
check "bank range from Bank 1 - 0" has "$banks" "Bank 1 - 0"
check "bank range to Bank 1 - 6" has "$banks" "Bank 1 - 6 *\$"
check "bank range before Bank 1 - 0 left out" lacks "$banks" "Bank 0 - 63"
check "bank range after Bank 1 - 6 left out" lacks "$banks" "Bank 1 - 7"
# A range with no channel in use prints nothing and says so.
"$de120" print "$work/sample.120" "$work/none.pdf" "Bank 2 - 0" "Bank 2 - 9" 2>"$work/err"
check "no channel in use exit" [ $? -eq 1 ]
check "no channel in use told" grep -q "no channel in use" "$work/err"
check "no channel in use no file" [ ! -e "$work/none.pdf" ]
# The page's faces are scalable outlines the PDF carries (a bitmap face would be a Type 3 font
# of tiny text).
fonts=$(pdffonts "$work/inuse.pdf" 2>/dev/null | tail -n +3)
check "the PDF carries its fonts" [ -n "$fonts" ]
check "no bitmap font" lacks "$fonts" "Type 3"
check "every font embedded" lacks "$(awk '{ print $(NF-4) }' <<<"$fonts")" "no"
"$de120" print "$work/sample.120" "$work/single.pdf" 640 640 2>/dev/null
check "single row" has "$(page_text "$work/single.pdf" 1)" "Bank 9 - 63 +LAST"

# An image named relative to the working folder: the file name line gives its full path, as
# the window prints the file it opened.
mkdir -p "$work/sub"
(cd "$work/sub" && "$de120" print ../sample.120 rel.pdf 1 35 2>/dev/null)
check "relative name exit" [ $? -eq 0 ]
check "relative name printed in full" has "$(page_text "$work/sub/rel.pdf" 1)" "^ *$work/sample.120 *\$"

# A long file name in a folder with non-ASCII letters is printed whole on its line.
long="$work/Kanäle für den Empfänger"
for i in 1 2 3 4; do long="$long/a-rather-long-folder-name-number-$i"; done
mkdir -p "$long"
cp "$data/sample.120" "$long/Frequenzliste.120"
"$de120" print "$long/Frequenzliste.120" "$work/long.pdf" 1 35 2>/dev/null
check "long name exit" [ $? -eq 0 ]
check "long name whole" grep -Fq -- "$long/Frequenzliste.120" <(pdftotext -raw "$work/long.pdf" -)

# Bad ranges and arguments: exit 2, no file.
for first in "Bank 10 - 0" "9-64" "Bank 5" "Bank 1 - 2 - 3"; do
  "$de120" print "$work/sample.120" "$work/bad.pdf" "$first" 640 2>/dev/null
  check "start '$first' refused" [ $? -eq 2 ]
done
for range in "0 35" "1 641" "36 35" "a 5" "1 -5" "1.5 7"; do
  # shellcheck disable=SC2086
  "$de120" print "$work/sample.120" "$work/bad.pdf" $range 2>/dev/null
  check "range '$range' refused" [ $? -eq 2 ]
done
"$de120" print "$work/sample.120" 2>/dev/null
check "missing PDF argument" [ $? -eq 2 ]
"$de120" print "$work/sample.120" "$work/bad.pdf" 5 2>/dev/null
check "START without END" [ $? -eq 2 ]
check "no file after bad arguments" [ ! -e "$work/bad.pdf" ]

# Failures: message, exit 1, and an existing PDF left as it was.
cp "$work/one.pdf" "$work/keep.pdf"
"$de120" print "$work/missing.120" "$work/keep.pdf" 2>"$work/err"
check "missing image exit" [ $? -eq 1 ]
check "missing image message" grep -q "Error 53: " "$work/err"
check "existing PDF kept" cmp -s "$work/one.pdf" "$work/keep.pdf"
"$de120" print "$work/sample.120" "$work/no/such/folder/out.pdf" 2>"$work/err"
check "unwritable folder exit" [ $? -eq 1 ]
check "unwritable folder message" grep -q "Error " "$work/err"
cp "$data/sample.120" "$work/same.120"
"$de120" print "$work/same.120" "$work/same.120" 2>/dev/null
check "PDF onto the image refused" [ $? -eq 1 ]
check "image kept" cmp -s "$data/sample.120" "$work/same.120"
"$de120" --help | grep -q "de120 print \[--empty-rows\] IMAGE PDF \[START END\]"
check "help lists print" [ $? -eq 0 ]

finish
