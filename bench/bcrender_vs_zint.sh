#!/usr/bin/env bash
# Renders 10,000 Code 128 and 10,000 EAN-13 values to PNG files with
# bcrender --batch and with zint --batch on the same input, and prints the
# CPU times and their ratio. Run by hand: bash bench/bcrender_vs_zint.sh [build-dir]
COUNT=${COUNT:-10000}
source "$(dirname "$0")/vs_zint_common.sh"

seq -f "VT%08g" 1 "$COUNT" > "$work/code128.txt"
seq -f "590123%06g" 1 "$COUNT" > "$work/ean13.txt"

# Same pixels: at 200 dpi 10-mil bars are 2-pixel modules, zint's default
# scale; EAN-13 keeps its nominal 13-mil module (3 pixels, zint at scale
# 1.5). Heights give images of zint's height (Code 128: 116 pixels, EAN-13:
# 174, captions included); with the quiet zones the widths are the same too
# (the script checks both).
run_pair code128 "$work/code128.txt" 20 "" Code128 --sym 6 --height 0.415 --narrow 10
run_pair ean13 "$work/ean13.txt" 13 "--scale=1.5" EAN-13 --sym 10 --height 0.87
