#!/usr/bin/env bash
# de120 diff and de120 backups on fixture files, called as a user calls them.
set -u
de120=$1
data=$2
work_prefix=de120diff
source "$(dirname "$0")/../support/cli_checks.sh"

cp "$data/sample.120" "$work/a.120"
head -c 7392 "$data/sample.120" >"$work/b.120"
out=$("$de120" diff "$work/a.120" "$work/b.120")
check "identical exit" [ $? -eq 0 ]
check "identical text" [ "$out" = "Identical." ]

# Byte 1 of channel 0 (its frequency), byte 6669 (Scan Resume), a byte nothing shows.
python3 - "$work/b.120" <<'PY'
import sys
p = sys.argv[1]
d = bytearray(open(p, 'rb').read())
d[1] ^= 0x01
d[6669] = 4
d[7300] ^= 0xFF
open(p, 'wb').write(d)
PY
out=$("$de120" diff "$work/a.120" "$work/b.120")
check "different exit" [ $? -eq 1 ]
expected="Bank 0 - 0: CALL 146.52000 NFM Off -> CALL 146.42000 NFM Off
Set mode: Scan Resume: (value 122) -> 5 Sec
Other bytes: 1 differ (0x1C84)"
check "different lines" [ "$out" = "$expected" ]

head -c 7391 "$data/sample.120" >"$work/short.120"
err=$("$de120" diff "$work/a.120" "$work/short.120" 2>&1 >/dev/null)
check "short file exit" [ $? -eq 2 ]
check "short file message" grep -q "^de120: Error 62: .*short.120 holds 7391 bytes" <<<"$err"
err=$("$de120" diff "$work/a.120" "$work/missing.120" 2>&1 >/dev/null)
check "missing file exit" [ $? -eq 2 ]
check "missing file message, no usage" [ "$err" = "de120: Error 53: File not found: $work/missing.120" ]

# de120 backups: the folder of the settings, newest first; a file that is no image says so.
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$work/config/DE120" "$work/backups"
printf '[Settings]\nBackupFolder=%s\n' "$work/backups" >"$work/config/DE120/DE120.conf"
cp "$data/sample.120" "$work/backups/VR-120 read 2024-05-01 10-00-00.120"
cp "$data/sample.120" "$work/backups/VR-120 read 2024-05-01 10-00-00 (2).120"
cp "$data/sample.120" "$work/backups/radio before save 2024-04-30 08-00-00.120"
echo "notes" >"$work/backups/VR-120 write 2024-05-02 09-00-00.120"
out=$("$de120" backups)
check "backups exit" [ $? -eq 0 ]
expected="2024-05-02 09:00:00  write  not an image  $work/backups/VR-120 write 2024-05-02 09-00-00.120
2024-05-01 10:00:00  read  14  $work/backups/VR-120 read 2024-05-01 10-00-00 (2).120
2024-05-01 10:00:00  read  14  $work/backups/VR-120 read 2024-05-01 10-00-00.120
2024-04-30 08:00:00  before save  14  $work/backups/radio before save 2024-04-30 08-00-00.120"
check "backups lines" [ "$out" = "$expected" ]

finish
