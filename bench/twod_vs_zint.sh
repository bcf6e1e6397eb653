#!/usr/bin/env bash
# Renders 2,000 PDF417 and 2,000 Data Matrix values to PNG files with
# bcrender --batch and with zint --batch on the same input, and prints the
# times and their ratio. Run by hand: bash bench/twod_vs_zint.sh [build-dir]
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
# default scale does; PDF417 rows are 3 modules high (0.03 inch). With the
# quiet zones most images are of the same size; the encoders choose other
# PDF417 column counts and, for about a fifth of these values, another Data
# Matrix size (ours the larger), so the script prints the pixels of both.
SIZES_MAY_DIFFER="pdf417 datamatrix"
run_pair pdf417 "$work/values.txt" 55 "" zxing --sym 12 --narrow 10 --height 0.03 --opt level=-1
run_pair datamatrix "$work/values.txt" 71 --square zxing --sym 14 --narrow 10 --height 0.1
