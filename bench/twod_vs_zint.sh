#!/usr/bin/env bash
# Renders 2,000 PDF417 and 2,000 Data Matrix values to PNG files with
# bcrender --batch and with zint --batch on the same input, and prints the
# CPU times, their ratio and the machine's load. Run by hand: bash bench/twod_vs_zint.sh [build-dir]
COUNT=${COUNT:-2000}
source "$(dirname "$0")/vs_zint_common.sh"

# Values of 20 to 120 letters, digits and punctuation, the same every run.
awk -v n="$COUNT" 'BEGIN {
  srand(2000);
  chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;-/+*#()";
  for (i = 0; i < n; i++) {
    len = 20 + int(rand() * 101); s = "";
    for (k = 0; k < len; k++) s = s substr(chars, 1 + int(rand() * length(chars)), 1);
    gsub(/^ +| +$/, "", s); if (s == "") s = "X";
    print s;
  }
}' > "$work/values.txt"

# bcrender at 200 dpi with 10-mil modules draws 2-pixel modules, as zint's
# default scale does; PDF417 rows are 3 modules high (0.03 inch), as zint's.
# zint --batch carries each PDF417 symbol's height over to the next one, so
# the PDF417 values run in one batch per image height (both tools alike).
# The encoders choose another PDF417 column count or Data Matrix size for
# some values: only the values both draw the same size are timed.
GROUP_BY_HEIGHT="pdf417"
SAME_SYMBOL_ONLY="pdf417 datamatrix"
run_pair pdf417 "$work/values.txt" 55 "" PDF417 --sym 12 --narrow 10 --height 0.03 --opt level=-1
run_pair datamatrix "$work/values.txt" 71 --square DataMatrix --sym 14 --narrow 10 --height 0.1
