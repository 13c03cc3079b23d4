#!/bin/sh
# The installer's pictures from the program's icon (netpbm): the welcome and finish pages' side
# picture (164 x 314) and the other pages' header picture (150 x 57), 24-bit BMP as NSIS wants.
#   installer_pictures.sh ICON128.png ICON48.png WELCOME.bmp HEADER.bmp
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ppmmake rgb:ff/ff/ff 164 314 >"$work/side.ppm"
pngtopam -alphapam "$1" >"$work/big.pam"
pamcomp -align=center -valign=top -yoff=60 "$work/big.pam" "$work/side.ppm" |
  ppmtobmp -bpp=24 2>/dev/null >"$3"
ppmmake rgb:ff/ff/ff 150 57 >"$work/header.ppm"
pngtopam -alphapam "$2" >"$work/small.pam"
pamcomp -align=right -xoff=-6 -valign=middle "$work/small.pam" "$work/header.ppm" |
  ppmtobmp -bpp=24 2>/dev/null >"$4"
