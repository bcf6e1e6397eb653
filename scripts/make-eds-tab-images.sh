#!/usr/bin/env bash
# Draws the six stage pictures of the data-source wizard's major tabs
# (share/veltrane/PtResource/imgTabMajor_EDS1.gif .. 6): 107 by 36 pixels,
# pure red is transparent. Needs ImageMagick; the pictures are committed.
set -euo pipefail
cd "$(dirname "$0")/.."
out=share/veltrane/PtResource
mkdir -p "$out"
labels=("Source" "Tables" "Columns" "Filter" "Summary" "Done")
for n in 1 2 3 4 5 6; do
  label=${labels[$((n - 1))]}
  convert -size 107x36 xc:'#FF0000' \
    -fill '#00009C' -stroke '#00009C' -draw 'circle 18,18 18,4' \
    -fill white -stroke none -font DejaVu-Sans-Bold -pointsize 16 -gravity NorthWest -annotate +13+8 "$n" \
    -fill '#00009C' -font DejaVu-Sans-Bold -pointsize 12 -annotate +38+10 "$label" \
    +antialias -colors 16 "$out/imgTabMajor_EDS$n.gif"
done
