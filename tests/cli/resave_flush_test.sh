#!/usr/bin/env bash
# de120 resave of many pairs puts each file on the disk on its own (each file before the renames,
# then each folder once), never the whole file system, and touches no file but its own.
set -u
de120=$1
data=$2
command -v strace >/dev/null || { echo "strace is not installed (scripts/install-deps installs it)"; exit 77; }
work_prefix=de120flush
source "$(dirname "$0")/../support/cli_checks.sh"

mkdir "$work/a" "$work/b"
: >"$work/a/.notes.tmp1"
touch -d '2 minutes ago' "$work/a/.notes.tmp1"
pairs=()
for i in 1 2 3 4 5 6; do pairs+=("$data/sample.120" "$work/a/$i.120"); done
for i in 1 2 3; do pairs+=("$data/sample.120" "$work/b/$i.120"); done
# The trace names every file the program removes, renames or flushes. The leak check of a
# sanitizer build cannot run under a tracer, so it is off for this one run.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" XDG_STATE_HOME="$work/state" strace -f -qq -o "$work/trace" \
  -e trace=sync,syncfs,fsync,fdatasync,unlink,unlinkat,rename,renameat,renameat2 \
  "$de120" resave "${pairs[@]}" 2>"$work/err"
check "resave of nine pairs" [ $? -eq 0 ] && [ ! -s "$work/err" ]
check "never the whole file system" [ "$(grep -Ec '^[0-9]+ +(sync|syncfs)\(' "$work/trace")" -eq 0 ]
check "each file flushed before its rename" \
  [ "$(grep -Ec '^[0-9]+ +f(data)?sync\(' "$work/trace")" -eq 11 ]
check "nine renames" [ "$(grep -Ec '^[0-9]+ +rename' "$work/trace")" -eq 9 ]
# In order: every file flushed before any is renamed into place, the folders after the last.
order=$(grep -Eo '^[0-9]+ +(f(data)?sync|rename[a-z0-9]*)' "$work/trace" | awk '{ print $2 }' | uniq | tr '\n' ' ')
check "the files, their renames, then the two folders" [ "$order" = "fdatasync renameat fsync " ]
# What it removed: the records of its own temporary files, nothing in the folders it saved to.
check "nothing removed beside the images" \
  [ "$(grep -E '^[0-9]+ +unlink' "$work/trace" | grep -vc '"\.de120-[0-9a-z]\{8\}\.tmp"')" -eq 0 ]
check "the user's .notes.tmp1 stays" [ -e "$work/a/.notes.tmp1" ]
check "no temporary file left" [ -z "$(find "$work/a" "$work/b" -name '.de120-*')" ]
check "images written" cmp -s "$data/sample.120" "$work/b/3.120"

# A record of a temporary file left behind names the file by its folder and inode: the next save
# removes that file, but only when the record is in the user's own record folder; one planted in
# a record folder that others may write is never acted on.
plant() { # record folder, name: a file of that name in $work/b and a record naming it
  mkdir -p "$1"
  echo "left" >"$work/b/$2"
  printf '%s %s\n%s\n%s\n' "$(stat -c %d "$work/b")" "$(stat -c %i "$work/b")" "$work/b" \
    "$(stat -c %i "$work/b/$2")" >"$1/$2"
}
plant "$work/own/DE120/saving" .de120-left0001.tmp
chmod 700 "$work/own" "$work/own/DE120" "$work/own/DE120/saving"
XDG_STATE_HOME="$work/own" "$de120" resave "$data/sample.120" "$work/b/own.120"
check "a record in the user's own folder: its file goes" [ ! -e "$work/b/.de120-left0001.tmp" ]
check "and so does the record" [ ! -e "$work/own/DE120/saving/.de120-left0001.tmp" ]
plant "$work/open/DE120/saving" .de120-left0002.tmp
chmod 777 "$work/open/DE120/saving"
XDG_STATE_HOME="$work/open" "$de120" resave "$data/sample.120" "$work/b/open.120"
check "a record folder others may write: the save goes on" cmp -s "$data/sample.120" "$work/b/open.120"
check "and nothing it names is removed" [ -e "$work/b/.de120-left0002.tmp" ]
finish
