#!/usr/bin/env bash
# Renders 10,000 Code 128 and 10,000 EAN-13 values to PNG files with
# bcrender --batch and with zint --batch on the same input, and prints the
# CPU times and their ratio. Run by hand: bash bench/bcrender_vs_zint.sh [build-dir]
COUNT=${COUNT:-10000}
source "$(dirname "$0")/vs_zint_common.sh"

seq -f "VT%08g" 1 "$COUNT" > "$work/code128.txt"
seq -f "590123%06g" 1 "$COUNT" > "$work/ean13.txt"

# bcrender at 200 dpi with 10-mil bars draws 2-pixel modules, as zint's
# default scale does, and half an inch (100 pixels) is zint's default height
# of 50 modules.
run_pair code128 "$work/code128.txt" 20 "" zbar --sym 6 --height 0.5 --narrow 10
run_pair ean13 "$work/ean13.txt" 13 "" zbar --sym 10 --height 0.5 --narrow 10
