#!/usr/bin/env bash
# de120 export --layout, de120 import of either layout and de120 sort, called as a user calls them.
set -u
de120=$1
data=$2
work_prefix=de120sort
source "$(dirname "$0")/../support/cli_checks.sh"

# The CHIRP layout out and back: the header, CR LF, and the same image after the round trip.
"$de120" export --layout chirp "$data/sample.120" "$work/chirp"
check "chirp export exit" [ $? -eq 0 ]
check "chirp header" [ "$(head -1 "$work/chirp.csv" | tr -d '\r')" = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE" ]
check "chirp first channel" [ "$(sed -n 2p "$work/chirp.csv")" = $'0,CALL,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r' ]
check "chirp lines" [ "$(wc -l <"$work/chirp.csv")" -eq 15 ]
"$de120" export --layout own "$data/sample.120" "$work/own.csv"
check "own layout is the default form" cmp -s "$data/sample.csv" "$work/own.csv"
out=$("$de120" import "$data/sample.120" "$work/chirp.csv" "$work/same")
check "chirp import exit" [ $? -eq 0 ]
check "chirp import summary" [ "$out" = "Imported 14 channels from chirp.csv; 0 lines skipped." ]
check "chirp round trip keeps the image" cmp -s "$data/sample.120" "$work/same.120"
"$de120" export --layout nonsense "$data/sample.120" "$work/x.csv" 2>/dev/null
check "unknown layout exits 2" [ $? -eq 2 ]
check "no output for unknown layout" [ ! -e "$work/x.csv" ]

# sort: bank 0 by frequency, the rest untouched.
"$de120" sort "$data/sample.120" "$work/sorted" --by freq --rows 1-64
check "sort exit" [ $? -eq 0 ]
"$de120" export "$work/sorted.120" "$work/sorted.csv"
check "sorted bank 0" [ "$(sed -n '2,9p' "$work/sorted.csv" | cut -d, -f1,5 | tr -d '\r"' | tr '\n' ' ')" = "0,MW 1,CB 2,FM RAD 3,S20 4,CALL 5,WX1 6,PMR1 7,HIGH " ]
check "bank 1 untouched" [ "$(grep -c TOWER "$work/sorted.csv")" -eq 1 ]
"$de120" sort "$data/sample.120" "$work/desc.120" --by tag --desc
check "sort desc exit" [ $? -eq 0 ]
"$de120" export "$work/desc.120" "$work/desc.csv"
check "sorted by tag descending over all rows" [ "$(sed -n 2p "$work/desc.csv" | tr -d '\r')" = '0,162.40075,NFM,,"WX1"' ]
for bad in "0-10" "1-641" "10-5" "x" "5"; do
  "$de120" sort "$data/sample.120" "$work/bad.120" --by freq --rows "$bad" 2>"$work/err"
  check "rows $bad exits 2" [ $? -eq 2 ]
  check "rows $bad message" grep -q "^de120: --rows" "$work/err"
done
"$de120" sort "$data/sample.120" "$work/bad.120" --by colour 2>/dev/null
check "unknown key exits 2" [ $? -eq 2 ]
"$de120" sort "$data/sample.120" "$work/bad.120" 2>/dev/null
check "missing key exits 2" [ $? -eq 2 ]
check "no output for bad arguments" [ ! -e "$work/bad.120" ]
"$de120" sort "$work/missing.120" "$work/bad.120" --by freq 2>/dev/null
check "missing image exits 1" [ $? -eq 1 ]
finish
