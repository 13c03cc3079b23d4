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

# A decimal comma is taken as the editor takes it.
out=$("$de120" format-freq 446,00625 "146,5")
check "format-freq decimal comma" [ "$out" = $'446.00625\n146.50000' ]

# Every command answers --help with its own line of the help, in the terminal's language, and
# takes nothing else of the command line for an argument.
for command in resave format-freq export import sort print read write verify backups diff \
  check bandmap test-cable; do
  out=$("$de120" "$command" --help 2>"$work/err")
  check "$command --help exit" [ $? -eq 0 ]
  check "$command --help usage" grep -q "^Usage: de120 $command" <<<"$out"
  check "$command --help nothing on stderr" [ ! -s "$work/err" ]
done
out=$("$de120" check "$data/sample.120" -h)
check "check -h usage" grep -q "^Usage: de120 check IMAGE" <<<"$out"
out=$(LANG=de_DE.UTF-8 "$de120" check --help)
check "check --help in German" grep -q "^Aufruf: de120 check IMAGE" <<<"$out"

# format-freq reads and writes the locale's text: a character the core cannot hold is "?", and
# the output is always valid UTF-8.
out=$(LC_ALL=C.UTF-8 "$de120" format-freq $'1.\xef\xbc\x95\xef\xbc\x95' $'\xc3\xa9146.5' "1.5")
check "format-freq output is valid UTF-8" iconv -f UTF-8 -t UTF-8 <<<"$out" >/dev/null
check "format-freq keeps one line per argument" [ "$(wc -l <<<"$out")" -eq 3 ]
check "format-freq plain text unchanged" [ "$(sed -n 3p <<<"$out")" = 1.50000 ]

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

# What is not a regular file is neither read nor replaced.
mkfifo "$work/pipe.120"
timeout 10 "$de120" resave "$work/pipe.120" "$work/fromfifo.120" 2>"$work/err"
check "FIFO refused at once" [ $? -eq 1 ]
check "FIFO message" grep -qx "de120: Error 75: Path/File access error: $work/pipe.120 is not a regular file" "$work/err"
timeout 10 "$de120" resave /dev/zero "$work/fromzero.120" 2>"$work/err"
check "device refused" [ $? -eq 1 ]
check "no output from a FIFO or device" [ ! -e "$work/fromfifo.120" ] && [ ! -e "$work/fromzero.120" ]
timeout 10 "$de120" resave "$data/sample.120" "$work/pipe.120" 2>"$work/err"
check "saving onto a FIFO refused" [ $? -eq 1 ]
check "the FIFO stays" [ -p "$work/pipe.120" ]

# Starts a save over FOLDER/long.bin (256 MB of a known text, its tail kept) and waits until its
# temporary file is there or the save has ended, however long either takes: no fixed deadline, and
# a nap between looks that is the shell's own (no process started for it). Leaves the save's
# process in $pid and yes or no in $seen.
mkfifo "$work/nap"
exec {nap}<>"$work/nap"
start_long_save() {
  yes 0123456789abcdef | head -c 256M >"$1/long.bin"
  "$de120" resave "$data/sample.120" "$1/long.bin" &
  pid=$!
  seen=no
  while kill -0 $pid 2>/dev/null; do
    if compgen -G "$1/.de120-*.tmp" >/dev/null; then seen=yes; break; fi
    read -r -t 0.002 -u "$nap" _
  done
}
# Whether FOLDER/long.bin has been replaced: the save got as far as putting its file in place
# before the signal came, and so says nothing of what the signal does.
long_replaced() { [ "$(head -c 16 "$1/long.bin" | tr -d '\0')" != 0123456789abcdef ]; }

# Ctrl+C, Ctrl+\, a closed terminal or a kill in the middle of a save over a long file leaves
# no temporary file behind. Job control, so that the background job does not start with SIGINT
# ignored. On a busy machine a save may end between two looks, or the signal come only after
# the new file is in place: such a try is made again, so that the checks see a signal that
# came while the temporary file was there.
set -m
for sig in HUP INT QUIT TERM; do
  mkdir "$work/sig$sig"
  for _ in $(seq 1 20); do
    start_long_save "$work/sig$sig"
    kill -$sig $pid 2>/dev/null
    wait $pid
    status=$?
    [ $seen = yes ] && [ $status -ne 0 ] && ! long_replaced "$work/sig$sig" && break
    rm -f "$work/sig$sig/long.bin"
  done
  check "SIG$sig caught the save under way" [ $seen = yes ]
  check "SIG$sig ends de120 by the signal" [ $status -eq $((128 + $(kill -l $sig))) ]
  check "SIG$sig leaves no temporary file" [ "$(ls -A "$work/sig$sig")" = long.bin ]
  check "SIG$sig leaves the file as it was" [ "$(head -c 16 "$work/sig$sig/long.bin" | tr -d '\0')" = 0123456789abcdef ]
  rm -rf "$work/sig$sig"
done
set +m

# A save ended by SIGKILL (no handler runs) leaves its temporary file; the next save in that
# folder removes it. A temporary file another save holds is left alone (see the core tests).
# Tried again, as above, when the save ended or put its file in place before the kill.
mkdir "$work/killed"
for _ in $(seq 1 20); do
  start_long_save "$work/killed"
  [ $seen = yes ] && kill -KILL $pid 2>/dev/null
  wait $pid 2>/dev/null
  status=$?
  [ $seen = yes ] && [ $status -ne 0 ] && ! long_replaced "$work/killed" && break
  rm -f "$work/killed/long.bin"
done
check "SIGKILL caught the save under way" [ $seen = yes ]
check "SIGKILL ended the save" [ $status -eq 137 ]
check "a killed save leaves its temporary file" compgen -G "$work/killed/.de120-*.tmp"
"$de120" resave "$data/sample.120" "$work/killed/other" 2>/dev/null
check "the next save there removes it" [ "$(ls -A "$work/killed" | sort | tr '\n' ' ')" = "long.bin other.120 " ]
rm -rf "$work/killed"

# A name of 246 bytes (255 is the usual limit) saves: the temporary name does not grow with it.
long_name=$(printf 'n%.0s' $(seq 242)).120
"$de120" resave "$data/sample.120" "$work/$long_name" 2>"$work/err"
check "a 246-byte name saves" cmp -s "$data/sample.120" "$work/$long_name"
check "a 246-byte name, no message" [ ! -s "$work/err" ]
rm -f "$work/$long_name"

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
