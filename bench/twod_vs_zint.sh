#!/usr/bin/env bash
# Renders 2,000 PDF417 and 2,000 Data Matrix values to PNG files with
# bcrender --batch and with zint --batch on the same input, and prints the
# times and their ratio. Run by hand: bash bench/twod_vs_zint.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
BCRENDER=$BUILD_DIR/tests/tools/bcrender
COUNT=${COUNT:-2000}
[ -x "$BCRENDER" ] || { echo "build bcrender first: cmake --build $BUILD_DIR --target bcrender" >&2; exit 1; }
command -v zint >/dev/null || { echo "zint is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export VELTRANE_HOME=$work/home
mkdir -p "$VELTRANE_HOME"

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

timed() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; return 1; }
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

# bcrender at 200 dpi with 10-mil modules draws 2-pixel modules, as zint's
# default scale does; PDF417 rows are 3 modules high (0.03 inch).
run() {
  local name=$1 sym=$2 zsym=$3 ZOPT=$4
  shift 4
  mkdir -p "$work/$name-bc" "$work/$name-zint"
  local tb tz nb nz
  tb=$(timed "$BCRENDER" --batch "$work/$name-bc" --sym "$sym" --dpi 200 --narrow 10 "$@" < "$work/values.txt")
  tz=$(timed zint --batch -b "$zsym" $ZOPT --filetype=PNG -o "$work/$name-zint/~~~~~.png" --input="$work/values.txt")
  nb=$(ls "$work/$name-bc" | wc -l)
  nz=$(ls "$work/$name-zint" | wc -l)
  printf '%-11s bcrender %6.2f s (%d files)   zint %6.2f s (%d files)   ratio bcrender/zint %.2f\n' \
    "$name" "$tb" "$nb" "$tz" "$nz" "$(echo "$tb / $tz" | bc -l)"
}

run pdf417 12 55 "" --height 0.03 --opt level=-1
run datamatrix 14 71 --square --height 0.1
