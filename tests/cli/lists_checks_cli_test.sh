#!/usr/bin/env bash
# de120 import of other tables, de120 check and de120 bandmap, called as a user calls them.
#   lists_checks_cli_test.sh DE120 DATA_DIR
set -u
de120=$1
data=$2
work_prefix=de120lists
source "$(dirname "$0")/../support/cli_checks.sh"

# A database export (comma, MHz, alpha tags, a digital channel, a frequency sample.120 holds).
printf '%s\r\n' \
  'Frequency Output,Frequency Input,FCC Callsign,Agency/Category,Description,Alpha Tag,PL Tone,Mode,Class Station Type,Tag' \
  '154.4300,,KA1,Fire,Dispatch,CO FIRE DISP,,FMN,BM,Fire Dispatch' \
  '851.0125,,KA2,Police,Main,PD MAIN,,P25,BM,Law Dispatch' \
  '146.52000,,,,,CALL,,FM,,' \
  '118.100,,,,,TOWER,,NFM,,' >"$work/rr.csv"
out=$("$de120" import "$data/sample.120" "$work/rr.csv" "$work/rr")
check "table import exit" [ $? -eq 0 ]
check "table import summary" [ "$out" = "Imported 2 channels from rr.csv into Bank 0 - 7 to Bank 0 - 8.
1 line skipped: modes the VR-120 cannot receive: P25
1 line skipped: frequency already in a channel" ]
out=$(LANG=de_DE.UTF-8 "$de120" import "$data/sample.120" "$work/rr.csv" "$work/rr-de")
check "table import summary in German" grep -q "^2 Kanäle aus rr.csv .*Bank 0 - 7" <<<"$out"
"$de120" export "$work/rr.120" "$work/rr-list.csv"
check "imported channels" grep -q '^7,154.43000,NFM,,"CFRDSP"' "$work/rr-list.csv"
check "imported as stored" grep -q '^8,118.10000,NFM,,"TOWER2"' "$work/rr-list.csv"

# The check finds the airband channel stored as NFM; exit 1.
out=$("$de120" check "$work/rr.120")
check "check exit with findings" [ $? -eq 1 ]
check "check lines" [ "$out" = "Bank 0 - 8: AM expected in the aeronautical band, stored as NFM
1 finding." ]
out=$("$de120" check "$data/sample.120")
check "check exit clean" [ $? -eq 0 ]
check "check clean" [ "$out" = "No findings." ]
"$de120" check "$work/missing.120" 2>"$work/err" >/dev/null
check "check trouble exit" [ $? -eq 2 ]
check "check trouble message" grep -q "^de120: Error 53" "$work/err"
"$de120" check 2>/dev/null
check "check usage" [ $? -eq 2 ]

# A semicolon sheet with decimal commas into bank 5, a held frequency kept, then replaced.
printf 'Name;Freq;Mode\nCALL;146,52;FM\nPMR 1;446,00625;NFM\n' >"$work/sheet.csv"
out=$("$de120" import "$data/sample.120" "$work/sheet.csv" "$work/keep.120" --first 322 --duplicates keep)
check "first and keep" [ "$out" = "Imported 2 channels from sheet.csv into Bank 5 - 1 to Bank 5 - 2." ]
"$de120" export "$work/keep.120" "$work/keep.csv"
check "kept duplicate" grep -q '^501,146.52000,NFM,,"CALL2"' "$work/keep.csv"
out=$("$de120" import --duplicates replace "$data/sample.120" "$work/sheet.csv" "$work/repl.120")
check "replace summary" [ "$out" = "Imported 2 channels from sheet.csv into Bank 0 - 0 to Bank 0 - 1; 2 channels in use were replaced." ]
"$de120" export "$work/repl.120" "$work/repl.csv"
check "replaced in place" grep -q '^1,446.00625,NFM,,"PMR 1"' "$work/repl.csv"
check "replace exit" [ "$("$de120" check "$work/repl.120"; echo $?)" = "$(printf 'No findings.\n0')" ]
"$de120" import "$data/sample.120" "$work/sheet.csv" "$work/bad.120" --first 641 2>"$work/err"
check "first out of range" [ $? -eq 2 ]
check "no file on usage error" [ ! -e "$work/bad.120" ]
"$de120" import "$data/sample.120" "$work/sheet.csv" "$work/bad.120" --duplicates merge 2>/dev/null
check "unknown held-frequency choice" [ $? -eq 2 ]
# Own-layout and CHIRP files keep their import; the table options do not apply to them.
"$de120" import "$data/sample.120" "$data/sample.csv" "$work/bad.120" --first 3 2>"$work/err"
check "options with own layout" [ $? -eq 2 ]
check "options message" grep -q "own or the CHIRP layout" "$work/err"
out=$("$de120" import "$data/sample.120" "$data/csv_other_program.csv" "$work/other.120")
check "own layout import unchanged" grep -q "^Imported" <<<"$out"

# The band map: one mark per channel in use, PNG of the stated size.
"$de120" bandmap "$work/rr.120" "$work/map.svg"
check "svg exit" [ $? -eq 0 ]
check "svg marks" [ "$(grep -c 'class="mark"' "$work/map.svg")" -eq 16 ]
check "svg names a band" grep -q '>aviation</text>' "$work/map.svg"
"$de120" bandmap --dark "$work/rr.120" "$work/map.png"
check "png exit" [ $? -eq 0 ]
check "png signature" [ "$(head -c 8 "$work/map.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]
check "png size" [ "$(od -An -tu1 -j16 -N8 "$work/map.png" | tr -s ' ' | sed 's/^ //')" = "0 0 4 176 0 0 1 184" ]
"$de120" bandmap "$work/rr.120" "$work/map.gif" 2>/dev/null
check "bandmap other extension" [ $? -eq 2 ]
"$de120" bandmap "$work/missing.120" "$work/m.png" 2>/dev/null
check "png missing image" [ $? -eq 1 ]
check "no png on failure" [ ! -e "$work/m.png" ]
finish
