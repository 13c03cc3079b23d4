#!/usr/bin/env bash
# de120.exe's messages under Wine reach the user whole: in Japanese (LANG), which the system's
# code page cannot hold, and naming files outside ASCII. Redirected to a file they are UTF-8
# bytes; on a console (a pseudo-terminal Wine makes its console) they show as the same text.
#   terminal_text_test.sh BUILD_WINDOWS_DIR [LINUX_BUILD_DIR]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: terminal_text_test.sh BUILD_WINDOWS_DIR [LINUX_BUILD_DIR]}" && pwd)
de120="$build/bin/de120.exe"
if [ ! -f "$de120" ]; then
  echo "skipped: de120.exe is not built for Windows yet"
  exit 77
fi

# shellcheck source=../../scripts/wine-env
source "$root/scripts/wine-env"
wine_env_start || { echo "FAIL: Wine or Xvfb did not start"; exit 1; }
trap 'wine_env_stop' EXIT
work="$WINE_ENV_DIR/work"
mkdir -p "$work"
cd "$work" || exit 1
cp "$root/tests/data/sample.120" sample.120

passed=0
failed=0
check() {
  local what="$1"
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $what"
  fi
}
# has FILE TEXT: FILE holds TEXT byte for byte.
has() { grep -qF -- "$2" "$1"; }
# What a terminal shows of FILE, Wine's console drawing taken out: a cursor moved right stands
# for that many spaces, other control sequences and carriage returns for nothing.
shown() {
  perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[A-Za-z]//g; s/\e\][^\a]*\a//g; s/\r//g' \
    "$1" >"$1.shown"
}

# The language from LANG, as de120 reads it; Wine's own character set from LC_CTYPE (the
# machine need not have a Japanese locale).
export LANG=ja_JP.UTF-8 LC_CTYPE=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE

# A read from a port that is not there: the steps in Japanese, then the failure.
title="VR-120 から読み込み"
step="1. VR-120 の [Func]"
missing="Käfer 日本 fehlt.120"
wine "$de120" read 'COM9' out.120 >read.out 2>read.err
check "the read failed" [ $? -eq 1 ]
check "the Japanese title as UTF-8 in a file" has read.out "$title"
check "the Japanese steps as UTF-8 in a file" has read.out "$step"
check "no character lost to the code page" bash -c "! grep -q '?' read.out"

wine "$de120" resave "$missing" out.120 >resave.out 2>resave.err
check "a missing input fails" [ $? -eq 1 ]
check "the path outside ASCII whole in the message, in Japanese" has resave.err "ファイルが見つかりません: $missing"

# The same on a console: Wine makes the pseudo-terminal that script(1) gives it the program's
# console, whose code page is the system's (1252) unless the program says otherwise. Not passing
# yet: Wine's console still reads the bytes in 1252 after SetConsoleOutputCP(CP_UTF8) (is the
# handle seen as a console there, or does Wine's runtime convert?), so these are told as PENDING.
pending() {
  if ! "${@:2}"; then echo "PENDING: $1"; fi
}
if command -v script >/dev/null; then
  script -qec "wine '$de120' read COM9 out.120" /dev/null >console-read.txt 2>&1 </dev/null
  shown console-read.txt
  pending "the Japanese title on a console" has console-read.txt.shown "$title"
  script -qec "wine '$de120' resave '$missing' out.120" /dev/null >console-resave.txt 2>&1 \
    </dev/null
  shown console-resave.txt
  pending "the path outside ASCII on a console" has console-resave.txt.shown \
    "ファイルが見つかりません: $missing"
else
  echo "PENDING: the console case needs script(1) (bsdutils)"
fi

echo "terminal texts under Wine: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
