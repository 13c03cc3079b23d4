#!/usr/bin/env bash
# de120 never writes an output over one of its inputs, and never passes terminal control bytes of
# an image or a file name through to the terminal.
set -u
de120=$1
data=$2
work_prefix=de120safe
source "$(dirname "$0")/../support/cli_checks.sh"

cp "$data/sample.120" "$work/radio.120"
ln -s radio.120 "$work/link.120"
ln "$work/radio.120" "$work/hard.120"
printf 'Ch,MHz,Mode,Pref,Label\r\n7,146.52000,NFM,p,"CALL"\r\n' >"$work/list.csv"
cp "$work/list.csv" "$work/list.orig"

# export IMAGE CSV with CSV the image itself: by its name, a link to it, a hard link, another
# spelling of the path; both layouts.
for layout in own chirp; do
  for out in "$work/radio.120" "$work/link.120" "$work/hard.120" "$work/./radio.120"; do
    "$de120" export --layout "$layout" "$work/radio.120" "$out" 2>"$work/err"
    check "export $layout onto $out refused" [ $? -eq 1 ]
    check "export $layout message" grep -q "^de120: .* is the input file " "$work/err"
    check "image intact after export $layout onto $out" cmp -s "$data/sample.120" "$work/radio.120"
  done
done
check "the link is still a link" [ -L "$work/link.120" ]

# import IMAGE CSV OUT with OUT the list or the image.
for out in "$work/list.csv" "$work/radio.120" "$work/link.120"; do
  "$de120" import "$work/radio.120" "$work/list.csv" "$out" 2>"$work/err"
  check "import onto $out refused" [ $? -eq 1 ]
  check "import message" grep -q "^de120: .* is the input file " "$work/err"
done
check "list intact" cmp -s "$work/list.orig" "$work/list.csv"
check "image intact after import" cmp -s "$data/sample.120" "$work/radio.120"
# A name without a dot gets ".120" first, and that file is the one compared.
cp "$work/radio.120" "$work/plain.120"
"$de120" import "$work/plain.120" "$work/list.csv" "$work/plain" 2>/dev/null
check "import onto IMAGE without its extension refused" [ $? -eq 1 ]
# Other outputs still work.
"$de120" export "$work/radio.120" "$work/out.csv"
check "export to another file" [ $? -eq 0 ]
"$de120" import "$work/radio.120" "$work/list.csv" "$work/merged" >/dev/null
check "import to another file" [ -f "$work/merged.120" ]

# bandmap IMAGE OUT (SVG and PNG), print IMAGE PDF and import IMAGE TABLE OUT with OUT one of
# the inputs: by its name, a link to it (as OUT would be made), a hard link.
for ext in svg png pdf; do
  for how in link hard same; do
    case $how in
      link) ln -sf radio.120 "$work/map.$ext" ;;
      hard) rm -f "$work/map.$ext" && ln "$work/radio.120" "$work/map.$ext" ;;
      same) rm -f "$work/map.$ext" && cp "$work/radio.120" "$work/copy.$ext" ;;
    esac
    out="$work/map.$ext"
    [ "$how" = same ] && out="$work/copy.$ext" && in="$work/copy.$ext" || in="$work/radio.120"
    if [ "$ext" = pdf ]; then
      "$de120" print "$in" "$out" 2>"$work/err"
    else
      "$de120" bandmap "$in" "$out" 2>"$work/err"
    fi
    check "$ext onto its input ($how) refused" [ $? -eq 1 ]
    check "$ext onto its input ($how) message" grep -q "^de120: .* is the input file " "$work/err"
    check "image intact after $ext onto it ($how)" cmp -s "$data/sample.120" "$in"
  done
  rm -f "$work/map.$ext" "$work/copy.$ext"
done
check "the image is still intact" cmp -s "$data/sample.120" "$work/radio.120"
printf 'Frequency,Name\n433.125,A\n' >"$work/table.csv"
cp "$work/table.csv" "$work/table.orig"
ln -s table.csv "$work/table-link.120"
for out in "$work/table-link.120" "$work/link.120"; do
  "$de120" import "$work/radio.120" "$work/table.csv" "$out" 2>"$work/err"
  check "table import onto $out refused" [ $? -eq 1 ]
  check "table import message" grep -q "^de120: .* is the input file " "$work/err"
done
check "table intact" cmp -s "$work/table.orig" "$work/table.csv"
# The other outputs still work.
"$de120" bandmap "$work/radio.120" "$work/map.svg" && "$de120" bandmap "$work/radio.120" "$work/map.png"
check "bandmap to other files" test -s "$work/map.svg" -a -s "$work/map.png"

# diff: a tag holding ESC ] 0 ; X BEL (set the terminal's title) and one with ESC [ A (cursor up)
# are shown as \xNN.
cp "$data/sample.120" "$work/evil.120"
printf '\x1b]0;X\x07' | dd of="$work/evil.120" bs=1 seek=2560 conv=notrunc status=none
printf '\x1b[A\x1b[K' | dd of="$work/evil.120" bs=1 seek=2566 conv=notrunc status=none
out=$("$de120" diff "$data/sample.120" "$work/evil.120")
check "diff exit" [ $? -eq 1 ]
check "diff prints no control byte" [ "$(printf '%s' "$out" | tr -d '\n' | LC_ALL=C tr -d ' -~' | wc -c)" -eq 0 ]
check "diff shows the title sequence escaped" grep -qF '\x1B]0;X\x07' <<<"$out"
check "diff shows the cursor sequence escaped" grep -qF '\x1B[A\x1B[K' <<<"$out"

# backups: a file name with an escape sequence in the folder.
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$work/config/DE120" "$work/backups"
printf '[Settings]\nBackupFolder=%s\n' "$work/backups" >"$work/config/DE120/DE120.conf"
cp "$data/sample.120" "$work/backups/"$'x\x1b]0;T\x07'" before save 2024-04-30 08-00-00.120"
cp "$data/sample.120" "$work/backups/Müller before save 2024-04-29 08-00-00.120"
out=$("$de120" backups)
check "backups exit" [ $? -eq 0 ]
check "backups prints no control byte" [ "$(printf '%s' "$out" | tr -d '\n' | LC_ALL=C tr -d '\200-\377 -~' | wc -c)" -eq 0 ]
check "backups shows the name escaped" grep -qF 'x\x1B]0;T\x07 before save' <<<"$out"
check "backups keeps a name in another language" grep -qF 'Müller before save' <<<"$out"

finish
