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
# (sample.120 holds a TOWER in Bank 1 - 0 already: the made tag is TOWER2.)
# Nothing usable: no frequency column at all, then frequencies the receiver cannot take.
printf '%s\n' 'Name,Comment' 'A,x' 'B,y' >"$work/nofreq.csv"
printf '%s\n' 'Frequency,Mode' '851.0125,P25' '1300,FM' >"$work/none.csv"
# A RepeaterBook export: a mixed-mode repeater and a digital one.
printf '%s\r\n' 'State,County,Location,Call,Output Freq,Input Freq,Offset,Uplink Tone,Use,Modes' \
  'Colorado,Boulder,Nederland,W0ABC,447.5750,442.5750,-5 MHz,100.0,OPEN,FM DMR' \
  'Colorado,Boulder,Boulder,K0XYZ,446.9000,441.9000,-5 MHz,,OPEN,DMR' >"$work/rb.csv"
# Excel's Unicode Text (UTF-16 LE) and a database's UTF-16 BE, each with its byte-order mark;
# a Windows-1252 sheet.
{ printf '\xff\xfe'; printf 'Frequency\tName\r\n162.55\t\xc3\x9cberlingen\r\n' | iconv -f UTF-8 -t UTF-16LE; } >"$work/excel.txt"
{ printf '\xfe\xff'; printf 'Frequency;Name\n162,4;Stra\xc3\x9fe\n' | iconv -f UTF-8 -t UTF-16BE; } >"$work/be.csv"
printf 'Frequency;Name\n162,5;Z\xfcrich\n' >"$work/cp1252.csv"
# The own layout as a spreadsheet saves it: Excel's Unicode Text (UTF-16 LE, tabs, a decimal
# comma, no quotes) and UTF-16 BE with commas; the own import reads them.
{ printf '\xff\xfe'; printf 'Ch\tMHz\tMode\tPref\tLabel\r\n7\t146,52\tNFM\tp\tCALL\r\n100\t162,55\tNFM\t\tWX\r\n' | iconv -f UTF-8 -t UTF-16LE; } >"$work/excel-own.txt"
{ printf '\xfe\xff'; printf 'Ch,MHz,Mode,Pref,Label\r\n7,146.55000,NFM,,"BE"\r\n' | iconv -f UTF-8 -t UTF-16BE; } >"$work/own-be.csv"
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
club.csv|0|Imported 1 channel from club.csv into Bank 0 - 7.\n1 line skipped: no frequency the VR-120 can tune|7,145.61250,NFM,,"RLSBRG"
club2.csv|0|Imported 1 channel from club2.csv into Bank 0 - 7.|7,118.10000,AM,,"TOWER2"
nofreq.csv|1|Nothing imported from nofreq.csv.\n2 lines skipped: no column of the table holds the frequency|
none.csv|1|Nothing imported from none.csv.\n1 line skipped: modes the VR-120 cannot receive: P25\n1 line skipped: no frequency the VR-120 can tune|
club%2x%3.csv|0|Imported 1 channel from club%2x%3.csv into Bank 0 - 7.|7,162.55000,NFM,,"WX"
rb.csv|0|Imported 1 channel from rb.csv into Bank 0 - 7.\n1 line of mixed modes taken in its analog mode: FM DMR\n1 line skipped: modes the VR-120 cannot receive: DMR|7,447.57500,NFM,,"W0ABC"
excel.txt|0|Imported 1 channel from excel.txt into Bank 0 - 7.\nText read as UTF-16 LE.|7,162.55000,NFM,,"UBERLI"
be.csv|0|Imported 1 channel from be.csv into Bank 0 - 7.\nText read as UTF-16 BE.|7,162.40000,NFM,,"STRASS"
excel-own.txt|0|Imported 2 channels from excel-own.txt; 0 lines skipped.|7,146.52000,NFM,p,"CALL"
own-be.csv|0|Imported 1 channel from own-be.csv; 0 lines skipped.|7,146.55000,NFM,,"BE"
cp1252.csv|0|Imported 1 channel from cp1252.csv into Bank 0 - 7.\nText read as Windows-1252.|7,162.50000,NFM,,"ZURICH"
CASES
# Filters: a service column, and the repeaters near a point (Boulder, Colorado), nearest first.
printf '%s\n' 'Output Freq,Call,Use,Lat,Long,Modes' \
  '447.575,FAR,OPEN,38.83,-104.82,FM' '446.900,NEAR,OPEN,40.02,-105.27,FM' \
  '147.060,MID,CLOSED,39.96,-105.51,FM' '146.940,NONE,OPEN,,,FM' >"$work/rpt.csv"
while IFS='|' read -r options status expected line; do
  # shellcheck disable=SC2086 # the options are words
  out=$("$de120" import "$data/sample.120" "$work/rpt.csv" "$work/f.120" $options 2>&1)
  got=$?
  check "$options: exit $status (got $got)" [ "$got" -eq "$status" ]
  # (a usage error's message, then the usage)
  [ "$status" -eq 2 ] && out=${out%%$'\n'*} && out=${out//"$work/"/}
  check "$options: says what it did" [ "$out" = "$(printf '%b' "$expected")" ]
  if [ -n "$line" ]; then
    "$de120" export "$work/f.120" "$work/f.csv"
    check "$options: holds $line" grep -qF "$line" "$work/f.csv"
  fi
  rm -f "$work/f.120" "$work/f.csv"
done <<'CASES'
--only Use=open|0|Imported 3 channels from rpt.csv into Bank 0 - 7 to Bank 0 - 9.\n1 line left out: its Use is none of open|9,146.94000,NFM,,"NONE"
--only USE=CLOSED,private|0|Imported 1 channel from rpt.csv into Bank 0 - 7.\n3 lines left out: their USE is none of CLOSED, private|7,147.06000,NFM,,"MID"
--near 40.015,-105.27 --within 30|0|Imported 2 channels from rpt.csv into Bank 0 - 7 to Bank 0 - 8.\n2 lines left out: farther than 30.0 km\nDistances from 0.6 to 21.3 km.|7,446.90000,NFM,,"NEAR"
--near 40.015,-105.27 --within 1|0|Imported 1 channel from rpt.csv into Bank 0 - 7.\n3 lines left out: farther than 1.0 km\nDistances from 0.6 to 0.6 km.|
--only Service=Fire|2|de120: rpt.csv has no column Service|
--near 40,-105|2|de120: --near and --within go together|
--near north --within 3|2|de120: --near takes LAT,LON in decimal degrees|
CASES
# The point and the distance read the same where the locale writes decimals with a comma (a
# German terminal): the same image as in the C locale.
locales="$work/locales"
mkdir -p "$locales"
if localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" >/dev/null 2>&1; then
  "$de120" import "$data/sample.120" "$work/rpt.csv" "$work/c.120" --near 40.015,-105.27 \
    --within 30.5 >/dev/null 2>&1
  LOCPATH="$locales" LC_ALL=de_DE.UTF-8 "$de120" import "$data/sample.120" "$work/rpt.csv" \
    "$work/de.120" --near 40.015,-105.27 --within 30.5 >/dev/null 2>&1
  check "a German locale: the same image" cmp -s "$work/c.120" "$work/de.120"
  "$de120" export "$work/de.120" "$work/de.csv"
  check "a German locale: the nearest first" grep -qF '7,446.90000,NFM,,"NEAR"' "$work/de.csv"
else
  echo "(no German locale could be made here: the locale case not run)"
fi
finish
