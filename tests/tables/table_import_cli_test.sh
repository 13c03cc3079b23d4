#!/usr/bin/env bash
# de120 import of the tables people export, one case a line: the file, what de120 says, its exit
# status, and a channel the image then holds.
#   table_import_cli_test.sh DE120 DATA_DIR
set -u
de120=$1
data=$2
work_prefix=de120tables
source "$(dirname "$0")/../support/cli_checks.sh"

# A club list: a channel column first, then the name (sample.120 has Bank 0 - 7 free).
printf '%s\r\n' 'Channel;Name;Frequency;Mode;Comment' '1;Relais Berg;145,6125;FM;' \
  '2;Kanal 2;;FM;leer' >"$work/club.csv"
printf '%s\n' 'Channel,Name,Frequency,Mode,Comment' '1,Tower,118.1,AM,' >"$work/club2.csv"
# Nothing usable: no frequency column at all, then frequencies the receiver cannot take.
printf '%s\n' 'Name,Comment' 'A,x' 'B,y' >"$work/nofreq.csv"
printf '%s\n' 'Frequency,Mode' '851.0125,P25' '1300,FM' >"$work/none.csv"
# A name with % placeholders in it.
printf '%s\n' 'Frequency,Name' '162.55,WX' >"$work/club%2x%3.csv"

# file | exit | expected output (stdout, then stderr) | expected export line ('' for no OUT)
while IFS='|' read -r file status expected line; do
  out=$("$de120" import "$data/sample.120" "$work/$file" "$work/out.120" 2>&1)
  got=$?
  check "$file: exit $status (got $got)" [ "$got" -eq "$status" ]
  check "$file: says what it did" [ "$out" = "$(printf '%b' "$expected")" ]
  if [ -z "$line" ]; then
    check "$file: no OUT" [ ! -e "$work/out.120" ]
  else
    "$de120" export "$work/out.120" "$work/out.csv"
    check "$file: holds $line" grep -qF "$line" "$work/out.csv"
  fi
  rm -f "$work/out.120" "$work/out.csv"
done <<'CASES'
club.csv|0|Imported 1 channel from club.csv into Bank 0 - 7.\n1 line skipped: no frequency the VR-120 can tune|7,145.61250,NFM,,"RELAIS"
club2.csv|0|Imported 1 channel from club2.csv into Bank 0 - 7.|7,118.10000,AM,,"TOWER"
nofreq.csv|1|Nothing imported from nofreq.csv.\n2 lines skipped: no column of the table holds the frequency|
none.csv|1|Nothing imported from none.csv.\n1 line skipped: modes the VR-120 cannot receive: P25\n1 line skipped: no frequency the VR-120 can tune|
club%2x%3.csv|0|Imported 1 channel from club%2x%3.csv into Bank 0 - 7.|7,162.55000,NFM,,"WX"
CASES
finish
