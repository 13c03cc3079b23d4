#!/usr/bin/env bash
# The desktop entry, the AppStream data and the MIME type as the desktop's tools read them.
#   desktop_files_test.sh DATA_DIR
set -u
data=$1
id=org.de120.Norvane
work_prefix=de120desktop
source "$(dirname "$0")/../support/cli_checks.sh"
ran=0

if command -v desktop-file-validate >/dev/null; then
  ran=1
  check "desktop-file-validate" desktop-file-validate "$data/$id.desktop"
fi
check "Exec opens the files given" grep -qx 'Exec=DE120_Norvane %F' "$data/$id.desktop"
check "Categories" grep -qx 'Categories=Network;HamRadio;' "$data/$id.desktop"
check "MimeType" grep -qx 'MimeType=application/x-vr120-image;' "$data/$id.desktop"
if command -v appstreamcli >/dev/null; then
  ran=1
  check "appstreamcli validate --no-net" appstreamcli validate --no-net "$data/$id.metainfo.xml"
fi
if command -v xmllint >/dev/null; then
  ran=1
  check "the MIME XML parses" xmllint --noout "$data/$id.mime.xml"
fi
if command -v update-mime-database >/dev/null; then
  ran=1
  # Built into a database of its own: both extensions name the image type.
  mkdir -p "$work/mime/packages"
  cp "$data/$id.mime.xml" "$work/mime/packages/$id.xml"
  check "update-mime-database takes it" update-mime-database "$work/mime"
  for ext in 120 tk1; do
    check "*.$ext is application/x-vr120-image" \
      grep -qx "application/x-vr120-image:\*\.$ext" "$work/mime/globs"
  done
fi
for size in 16 22 24 32 48 64 128 256; do
  check "icon $size px" bash -c "file '$data/icons/$id-$size.png' | grep -q '$size x $size'"
done
[ "$ran" -eq 1 ] || { echo "skipped: no desktop tool installed (scripts/install-deps)"; exit 77; }
finish
