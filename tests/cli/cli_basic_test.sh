#!/usr/bin/env bash
# de120 resave, format-freq and the usage rules, called as a user calls them.
set -u
de120=$1
data=$2
work_prefix=de120cli
source "$(dirname "$0")/../support/cli_checks.sh"

# format-freq prints one normalised text a line.
out=$("$de120" format-freq 146.5 339 1305.5 abc "" 146.52512)
check "format-freq output" [ "$out" = $'146.50000\n340.00000\n1299.50000\n0.00000\n0.00000\n146.52500' ]

# resave: the sample image in normal form; ".120" added to a name without a dot.
"$de120" resave "$data/sample.120" "$work/out"
check "resave exit" [ $? -eq 0 ]
check "resave named out.120" [ -f "$work/out.120" ]
check "resave size" [ "$(stat -c %s "$work/out.120")" -eq 7392 ]
# The sample was written in normal form, so resaving it keeps every byte.
check "resave keeps a normal image" cmp -s "$data/sample.120" "$work/out.120"
"$de120" resave "$work/out.120" "$work/again.img"
check "resave keeps a name with a dot" cmp -s "$work/out.120" "$work/again.img"

# A dot in a folder name counts too: no extension is added.
mkdir "$work/data.old"
"$de120" resave "$data/sample.120" "$work/data.old/radio"
check "dot in folder name" [ -f "$work/data.old/radio" ]

# Failures: message on stderr, non-zero exit, no output file.
head -c 100 "$data/sample.120" > "$work/short.120"
"$de120" resave "$work/short.120" "$work/bad.120" 2>"$work/err"
check "short image refused" [ $? -eq 1 ]
check "short image message" grep -q "Error 62: " "$work/err"
check "no output after failure" [ ! -e "$work/bad.120" ]
"$de120" resave "$work/missing.120" "$work/bad2" 2>"$work/err"
check "missing image refused" [ $? -eq 1 ]
check "no output for missing" [ ! -e "$work/bad2.120" ]

# Usage errors exit 2.
"$de120" resave only-one 2>/dev/null
check "resave usage" [ $? -eq 2 ]
"$de120" frobnicate 2>/dev/null
check "unknown command" [ $? -eq 2 ]
"$de120" 2>/dev/null
check "no command" [ $? -eq 2 ]
"$de120" --help | grep -q "de120 resave IMAGE OUT"
check "help lists resave" [ $? -eq 0 ]

finish
