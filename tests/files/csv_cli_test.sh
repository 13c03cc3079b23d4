#!/usr/bin/env bash
# de120 export and de120 import on fixture files, called as a user calls them.
set -u
de120=$1
data=$2
work_prefix=de120csv
source "$(dirname "$0")/../support/cli_checks.sh"

# export: the channels in use of the sample, CR LF line ends; ".csv" added to a name without a dot.
"$de120" export "$data/sample.120" "$work/list"
check "export exit" [ $? -eq 0 ]
check "export named list.csv" cmp -s "$data/sample.csv" "$work/list.csv"
"$de120" export "$data/sample.120" "$work/list.txt"
check "export keeps a name with a dot" cmp -s "$data/sample.csv" "$work/list.txt"

# import of the program's own export changes nothing; ".120" added to a name without a dot.
out=$("$de120" import "$data/sample.120" "$work/list.csv" "$work/same")
check "import exit" [ $? -eq 0 ]
check "import summary" [ "$out" = "Imported 14 channels from list.csv; 0 lines skipped." ]
# The summary is for the user: in the terminal's language.
out=$(LANG=de_DE.UTF-8 "$de120" import "$data/sample.120" "$work/list.csv" "$work/same-de")
check "import summary in German" [ "$out" = "14 Kanäle aus list.csv importiert; 0 Zeilen übersprungen." ]
check "round trip keeps the image" cmp -s "$data/sample.120" "$work/same.120"

# A list from another program: UTF-8 with a byte-order mark, LF line ends, lines it cannot use.
out=$("$de120" import "$data/sample.120" "$data/csv_other_program.csv" "$work/merged.120")
check "merge exit" [ $? -eq 0 ]
check "merge summary" [ "$out" = "Imported 3 channels from csv_other_program.csv; 5 lines skipped." ]
"$de120" export "$work/merged.120" "$work/merged.csv"
check "merged channels" cmp -s "$data/csv_other_program_merged.csv" "$work/merged.csv"
check "merged image size" [ "$(stat -c %s "$work/merged.120")" -eq 7392 ]

# Failures: message in the error form on stderr, exit 1, no output file.
"$de120" import "$data/sample.120" "$work/missing.csv" "$work/bad" 2>"$work/err"
check "missing list refused" [ $? -eq 1 ]
check "missing list message" grep -q "^de120: Error 53: File not found: .*missing.csv" "$work/err"
check "no output for missing list" [ ! -e "$work/bad.120" ]
"$de120" import "$work/missing.120" "$work/list.csv" "$work/bad" 2>/dev/null
check "missing image refused" [ $? -eq 1 ]
check "no output for missing image" [ ! -e "$work/bad.120" ]
"$de120" export "$data/sample.120" "$work/nofolder/list.csv" 2>"$work/err"
check "export to missing folder refused" [ $? -eq 1 ]
check "export error form" grep -q "^de120: Error 76: Path not found: " "$work/err"
mkdir "$work/locked"
printf 'keep' > "$work/locked/list.csv"
chmod a-w "$work/locked/list.csv" "$work/locked"
if [ "$(id -u)" -ne 0 ]; then
  "$de120" export "$data/sample.120" "$work/locked/list.csv" 2>/dev/null
  check "export to read-only file refused" [ $? -eq 1 ]
  check "read-only file kept" [ "$(cat "$work/locked/list.csv")" = keep ]
  check "nothing left in the folder" [ "$(ls -A "$work/locked")" = list.csv ]
fi

# Usage errors exit 2.
"$de120" export "$data/sample.120" 2>/dev/null
check "export usage" [ $? -eq 2 ]
"$de120" import "$data/sample.120" "$work/list.csv" 2>/dev/null
check "import usage" [ $? -eq 2 ]
"$de120" --help | grep -q "de120 import IMAGE CSV OUT"
check "help lists import" [ $? -eq 0 ]

finish
