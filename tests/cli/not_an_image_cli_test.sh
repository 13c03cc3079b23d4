#!/usr/bin/env bash
# de120 diff, export and resave refuse a file that plainly is not an image, unless --force.
set -u
de120=$1
data=$2
work_prefix=de120notimage
source "$(dirname "$0")/../support/cli_checks.sh"

# A channel list long enough to hold 7392 bytes, and a PDF.
{
  printf 'Ch,MHz,Mode,Pref,Label\r\n'
  for i in $(seq 1 400); do printf '%d,146.52000,NFM,Off,CALL\r\n' "$i"; done
} >"$work/radio.csv"
{ printf '%%PDF-1.4\n'; head -c 8000 /dev/zero; } >"$work/list.pdf"
sentence="radio.csv does not look like a VR-120 image (it holds text)."

# Each command refuses with the sentence and status 2, and writes nothing.
run() { # name, then the command's arguments
  local name=$1
  shift
  "$de120" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  check "$name: status 2" [ "$status" -eq 2 ]
  check "$name: the sentence" grep -qF "$sentence Give --force to use it anyway." "$work/err"
  check "$name: no usage text" bash -c "! grep -q Usage '$work/err'"
}
run "diff" diff "$work/radio.csv" "$data/sample.120"
run "diff, second file" diff "$data/sample.120" "$work/radio.csv"
run "export" export "$work/radio.csv" "$work/out.csv"
check "export wrote nothing" [ ! -e "$work/out.csv" ]
run "resave" resave "$work/radio.csv" "$work/r1"
# Every pair is looked at before any is written.
run "resave, second pair" resave "$data/sample.120" "$work/r2" "$work/radio.csv" "$work/r3"
check "resave wrote nothing" [ ! -e "$work/r1.120" ] && [ ! -e "$work/r2.120" ] && [ ! -e "$work/r3.120" ]

# The other commands that take an IMAGE: nothing is sent to a receiver from such a file (the port
# is never opened), nothing written.
run "write" write /dev/null "$work/radio.csv"
run "verify" verify /dev/null "$work/radio.csv"
run "import" import "$work/radio.csv" "$data/sample.csv" "$work/i1"
run "sort" sort "$work/radio.csv" "$work/s1" --by freq
check "import and sort wrote nothing" [ ! -e "$work/i1.120" ] && [ ! -e "$work/s1.120" ]

"$de120" export "$work/list.pdf" "$work/pdf.csv" 2>"$work/err"
check "PDF refused" [ $? -eq 2 ]
check "PDF named" grep -qF "list.pdf does not look like a VR-120 image (it is a PDF document)." "$work/err"

# --force takes the first 7392 bytes as the specification's loading does.
"$de120" resave --force "$work/radio.csv" "$work/forced"
check "resave --force" [ $? -eq 0 ] && [ "$(stat -c %s "$work/forced.120")" -eq 7392 ]
"$de120" export "$work/radio.csv" "$work/forced.csv" --force
check "export --force" [ $? -eq 0 ] && [ -f "$work/forced.csv" ]
"$de120" diff --force "$work/radio.csv" "$work/forced.120" >/dev/null
check "diff --force runs" [ $? -le 1 ]
"$de120" sort --force "$work/radio.csv" "$work/sorted" --by tag
check "sort --force" [ $? -eq 0 ] && [ -f "$work/sorted.120" ]

# Images are not refused.
"$de120" diff "$data/sample.120" "$data/sample.120" >/dev/null
check "image diff" [ $? -eq 0 ]

# --version prints the version and exits 0.
out=$("$de120" --version)
check "--version" [ $? -eq 0 ] && [[ "$out" =~ ^de120\ [0-9]+\.[0-9]+$ ]]
finish
