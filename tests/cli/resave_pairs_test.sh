#!/usr/bin/env bash
# de120 resave with several IMAGE OUT pairs: each pair as one resave, a failed pair writes
# nothing and the others go on; exit 1 when any failed, 2 for an odd number of paths.
set -u
de120=$1
data=$2
work_prefix=de120pairs
source "$(dirname "$0")/../support/cli_checks.sh"

# An image not in normal form: resaving changes it, as a single resave does.
cp "$data/sample.120" "$work/odd.120"
printf '\x7f' | dd of="$work/odd.120" bs=1 seek=16 conv=notrunc 2>/dev/null
"$de120" resave "$work/odd.120" "$work/single" 2>/dev/null
single=$?

"$de120" resave "$data/sample.120" "$work/a" "$work/odd.120" "$work/b.img" 2>"$work/err"
check "two pairs exit" [ $? -eq 0 ]
check "two pairs quiet" [ ! -s "$work/err" ]
check "first pair as one resave, .120 added" cmp -s "$data/sample.120" "$work/a.120"
check "second pair as one resave" [ $single -eq 0 ] && cmp -s "$work/single.120" "$work/b.img"

# Failures in the middle: their messages in order, no file for them, the rest written.
head -c 100 "$data/sample.120" >"$work/short.120"
"$de120" resave "$work/missing.120" "$work/m" "$data/sample.120" "$work/c" \
  "$work/short.120" "$work/s" "$data/sample.120" "$work/d" 2>"$work/err"
check "a failed pair makes exit 1" [ $? -eq 1 ]
check "one message per failed pair" [ "$(wc -l <"$work/err")" -eq 2 ]
check "missing image message first" grep -q "^de120: Error 53: .*missing.120" <(sed -n 1p "$work/err")
check "short image message second" grep -q "^de120: Error 62: " <(sed -n 2p "$work/err")
check "no file for failed pairs" [ ! -e "$work/m.120" ] && [ ! -e "$work/s.120" ]
check "pairs after a failure written" cmp -s "$data/sample.120" "$work/c.120" &&
  cmp -s "$data/sample.120" "$work/d.120"

# Failures that show only when writing, in the middle: each message exactly as a single resave
# gives it, the pairs around written, no temporary file left anywhere.
mkdir "$work/w" "$work/w/adir"
mkfifo "$work/w/pipe.120"
: >"$work/single-err"
for out in "$work/w/gone/x" "$work/w/adir" "$work/w/pipe.120"; do
  "$de120" resave "$data/sample.120" "$out" 2>>"$work/single-err"
done
"$de120" resave "$data/sample.120" "$work/w/p1" "$data/sample.120" "$work/w/gone/x" \
  "$work/odd.120" "$work/w/p2" "$data/sample.120" "$work/w/adir" \
  "$data/sample.120" "$work/w/pipe.120" "$work/odd.120" "$work/w/p3" 2>"$work/err"
check "failed writes make exit 1" [ $? -eq 1 ]
check "failed writes told as single resaves tell them" cmp -s "$work/single-err" "$work/err"
check "pairs around failed writes written" cmp -s "$data/sample.120" "$work/w/p1.120" &&
  cmp -s "$work/single.120" "$work/w/p2.120" && cmp -s "$work/single.120" "$work/w/p3.120"
check "folder and FIFO left as they were" [ -d "$work/w/adir" ] && [ -p "$work/w/pipe.120" ]
check "no temporary file after failed writes" [ -z "$(find "$work" -name '*.tmp*')" ]

# Many pairs byte for byte as single resaves, and one output written twice: the later wins.
mkdir "$work/many"
pairs=()
for i in $(seq 30); do
  cp "$data/sample.120" "$work/many/$i.120"
  printf "\\x$(printf %x $((i + 64)))" | dd of="$work/many/$i.120" bs=1 seek=$((i * 7)) conv=notrunc 2>/dev/null
  "$de120" resave "$work/many/$i.120" "$work/many/$i-single" 2>/dev/null
  pairs+=("$work/many/$i.120" "$work/many/$i-out")
done
"$de120" resave "${pairs[@]}" "$work/many/2.120" "$work/many/1-out" 2>"$work/err"
check "many pairs exit" [ $? -eq 0 ] && [ ! -s "$work/err" ]
same=yes
for i in $(seq 2 30); do cmp -s "$work/many/$i-single.120" "$work/many/$i-out.120" || same=no; done
check "many pairs as single resaves" [ $same = yes ]
check "an output written twice holds the later pair" cmp -s "$work/many/2-single.120" "$work/many/1-out.120"

# Killed while temporary files of many pairs wait for their flush: none is left. (A background
# job of a script ignores SIGINT, so SIGTERM, which de120 handles the same way.)
mkdir "$work/int"
pairs=()
for i in $(seq 1000); do pairs+=("$data/sample.120" "$work/int/$i"); done
"$de120" resave "${pairs[@]}" 2>/dev/null &
pid=$!
for _ in $(seq 2000); do
  [ -n "$(find "$work/int" -name '*.tmp*' -print -quit)" ] && break
done
kill -TERM "$pid" 2>/dev/null
wait "$pid"
check "killed: ended by the signal" [ $? -eq 143 ]
check "killed: no temporary file" [ -z "$(find "$work/int" -name '*.tmp*')" ]

# Only failures: exit 1.
"$de120" resave "$work/missing.120" "$work/x" "$work/short.120" "$work/y" 2>/dev/null
check "all failed exit" [ $? -eq 1 ]

# Pairs run in order: a later pair reads what an earlier one wrote.
"$de120" resave "$work/odd.120" "$work/chain.120" "$work/chain.120" "$work/chain2.120" 2>/dev/null
check "chained pairs" cmp -s "$work/single.120" "$work/chain2.120"

# An odd number of paths is a usage error: nothing written, not even the complete pairs.
"$de120" resave "$data/sample.120" "$work/e" "$data/sample.120" 2>"$work/err"
check "odd number of paths exit" [ $? -eq 2 ]
check "odd number of paths usage" grep -q "^Usage: de120 resave IMAGE OUT \[IMAGE OUT\]..." "$work/err"
check "nothing written for bad arguments" [ ! -e "$work/e.120" ]
"$de120" resave 2>/dev/null
check "no paths exit" [ $? -eq 2 ]

"$de120" --help | grep -q "de120 resave IMAGE OUT \[IMAGE OUT\]..."
check "help lists the pairs" [ $? -eq 0 ]

finish
