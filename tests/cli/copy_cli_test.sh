#!/usr/bin/env bash
# de120 copy, called as a user calls it: which channels go where, every byte of them, what the
# target keeps, the summary, and the arguments and outputs it refuses.
set -u
de120=$1
data=$2
work_prefix=de120copy
source "$(dirname "$0")/../support/cli_checks.sh"

# The source: the sample with, in row 2, the two flag bits the grid never shows and a label of
# bytes outside ASCII. The target: empty channels but rows 1 (146.52 MHz, as the source's row 1),
# 2 and 200, and its own bytes past the channels.
python3 - "$data/sample.120" "$work" <<'PY'
import sys
sample, work = sys.argv[1], sys.argv[2]
src = bytearray(open(sample, 'rb').read())
src[4 * 1 + 3] |= 0x18
src[2560 + 6 * 1:2566 + 6 * 1] = b'P\x00\x9b\xffR1'
open(work + '/src.120', 'wb').write(src)
dst = bytearray(7392)
for s in range(640):
    dst[4 * s:4 * s + 4] = b'\xff\xff\xff\xff'
    dst[2560 + 6 * s:2566 + 6 * s] = b'      '
def put(row, rec, tag):
    s = row - 1
    dst[4 * s:4 * s + 4] = bytes.fromhex(rec)
    dst[2560 + 6 * s:2566 + 6 * s] = tag.ljust(6).encode()
put(1, '14652002', 'MINE')
put(2, '43350001', 'UHF')
put(200, '12345003', 'OWN')
for i in range(6400, 7392):
    dst[i] = (i * 13) & 0xFF
open(work + '/dst.120', 'wb').write(dst)
PY
cp "$work/dst.120" "$work/dst.orig"
cp "$work/src.120" "$work/src.orig"

# Whether OUT's rows hold, byte for byte, the source's rows (each as the source saves it: the two
# unseen bits cleared), its other rows and bytes those of the target. Arguments: OUT, then
# TARGET_ROW:SOURCE_ROW pairs.
holds() {
  python3 - "$work/src.120" "$work/dst.120" "$@" <<'PY'
import sys
src, dst, out = (bytearray(open(p, 'rb').read()) for p in sys.argv[1:4])
def channel(img, row, saved=False):
    s = row - 1
    rec = bytearray(img[4 * s:4 * s + 4])
    if saved and rec[:3] != b'\xff\xff\xff':
        rec[3] &= 0xE7
    return bytes(rec) + bytes(img[2560 + 6 * s:2566 + 6 * s])
pairs = dict(tuple(map(int, p.split(':'))) for p in sys.argv[4:])
for row in range(1, 641):
    want = channel(src, pairs[row], True) if row in pairs else channel(dst, row)
    if channel(out, row) != want:
        sys.exit(f"row {row}: {channel(out, row).hex()} instead of {want.hex()}")
if out[6400:] != dst[6400:]:
    sys.exit("the bytes past the channels changed")
PY
}

# The cases: arguments after SRC DST OUT, the pairs OUT must hold, the summary's lines (split
# at ^).
cases=(
  "rows into a bank|--rows 1-7 --to 65|65:2 66:3 67:4 68:5 69:6 70:7|Copied 6 channels from src.120 into Bank 1 - 0 to Bank 1 - 5.^1 channel skipped: frequency already in a channel"
  "everything from the first empty channel||3:2 4:3 5:4 6:5 7:6 8:7 9:64 10:65 11:101 12:201 13:321 14:501 15:640|Copied 13 channels from src.120 into Bank 0 - 2 to Bank 0 - 14.^1 channel skipped: frequency already in a channel"
  "keep takes the held frequency as well|--rows 1-2 --duplicates keep|3:1 4:2|Copied 2 channels from src.120 into Bank 0 - 2 to Bank 0 - 3."
  "replace writes over the channel holding it|--rows 1-2 --duplicates replace --to 10|1:1 10:2|Copied 2 channels from src.120 into Bank 0 - 0 to Bank 0 - 9; 1 channel in use was replaced."
  "over channels in use|--rows 3-4 --to 199|199:3 200:4|Copied 2 channels from src.120 into Bank 3 - 6 to Bank 3 - 7; 1 channel in use was replaced."
  "past the last channel|--rows 2-7 --to 639|639:2 640:3|Copied 2 channels from src.120 into Bank 9 - 62 to Bank 9 - 63.^4 channels skipped: no channel left after Bank 9 - 63"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name args pairs summary <<<"$c"
  rm -f "$work/out.120"
  # shellcheck disable=SC2086
  "$de120" copy "$work/src.120" "$work/dst.120" "$work/out" $args >"$work/said" 2>"$work/err"
  check "$name: exit 0" [ $? -eq 0 ]
  # shellcheck disable=SC2086
  check "$name: channels" holds "$work/out.120" $pairs
  check "$name: summary" [ "$(cat "$work/said")" = "$(tr '^' '\n' <<<"$summary")" ]
  check "$name: nothing on stderr" [ ! -s "$work/err" ]
done
check "inputs untouched" cmp -s "$work/src.120" "$work/src.orig"
check "target untouched" cmp -s "$work/dst.120" "$work/dst.orig"

# A copy that places nothing writes nothing and fails, saying why.
"$de120" copy "$work/src.120" "$work/dst.120" "$work/none.120" --rows 1-1 >"$work/said" 2>"$work/err"
check "nothing placed exits 1" [ $? -eq 1 ]
check "nothing placed: no output" [ ! -e "$work/none.120" ]
check "nothing placed: why" [ "$(cat "$work/err")" = $'Nothing copied from src.120.\n1 channel skipped: frequency already in a channel' ]
"$de120" copy "$work/src.120" "$work/dst.120" "$work/none.120" --rows 8-63 2>"$work/err"
check "empty rows exit 1" [ $? -eq 1 ]
check "empty rows: why" grep -qx "The chosen rows hold no channel." "$work/err"

# Arguments it refuses: exit 2, no output.
bad=(
  "--rows 0-3" "--rows 5-2" "--rows 1-641" "--rows 7" "--to 0" "--to 641" "--to x"
  "--duplicates twice" "--colour red" "--rows" "--to" "--duplicates"
)
for b in "${bad[@]}"; do
  # shellcheck disable=SC2086
  "$de120" copy "$work/src.120" "$work/dst.120" "$work/bad.120" $b 2>"$work/err"
  check "$b exits 2" [ $? -eq 2 ]
  check "$b says how to call it" grep -q "^Usage: de120 copy SRC DST OUT" "$work/err"
done
"$de120" copy "$work/src.120" "$work/dst.120" 2>/dev/null
check "two files exit 2" [ $? -eq 2 ]
"$de120" copy "$work/src.120" "$work/dst.120" "$work/bad.120" "$work/more.120" 2>/dev/null
check "four files exit 2" [ $? -eq 2 ]
check "no output for bad arguments" [ ! -e "$work/bad.120" ]

# An OUT that is SRC or DST, by name, another spelling or a hard link, is refused.
ln "$work/dst.120" "$work/dst-link.120"
mkdir "$work/sub"
for out in "$work/src.120" "$work/dst.120" "$work/sub/../dst.120" "$work/dst-link.120" "$work/src"; do
  "$de120" copy "$work/src.120" "$work/dst.120" "$out" 2>"$work/err"
  check "out $out exits 1" [ $? -eq 1 ]
  check "out $out is told" grep -q "^de120: " "$work/err"
done
check "inputs untouched by a refused OUT" cmp -s "$work/src.120" "$work/src.orig"
check "target untouched by a refused OUT" cmp -s "$work/dst.120" "$work/dst.orig"

# Inputs that are missing or plainly no image.
"$de120" copy "$work/missing.120" "$work/dst.120" "$work/x.120" 2>/dev/null
check "missing SRC exits 1" [ $? -eq 1 ]
"$de120" copy "$work/src.120" "$work/missing.120" "$work/x.120" 2>/dev/null
check "missing DST exits 1" [ $? -eq 1 ]
check "missing DST made no file of it" [ ! -e "$work/missing.120" ]
printf 'Ch,MHz,Mode,Pref,Label\r\n' >"$work/list.120"
"$de120" copy "$work/list.120" "$work/dst.120" "$work/x.120" 2>"$work/err"
check "a list as SRC exits 2" [ $? -eq 2 ]
check "a list as SRC is told" grep -q "does not look like a VR-120 image" "$work/err"
"$de120" copy "$work/src.120" "$work/list.120" "$work/x.120" 2>/dev/null
check "a list as DST exits 2" [ $? -eq 2 ]
check "no output from a refused input" [ ! -e "$work/x.120" ]

# The help.
"$de120" copy --help >"$work/help"
check "help exit 0" [ $? -eq 0 ]
check "help usage line" grep -qx "Usage: de120 copy SRC DST OUT \[--rows FIRST-LAST\] \[--to ROW\] \[--duplicates skip|keep|replace\]" "$work/help"
check "listed in the tool's help" bash -c "'$de120' --help | grep -q '^  de120 copy SRC DST OUT'"
finish
