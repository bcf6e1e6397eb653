#!/usr/bin/env bash
# Renders 10,000 Code 128 and 10,000 EAN-13 values to PNG files with
# bcrender --batch and with zint --batch on the same input, and prints the
# times and their ratio. Run by hand: bash bench/bcrender_vs_zint.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
BCRENDER=$BUILD_DIR/tests/tools/bcrender
COUNT=${COUNT:-10000}
[ -x "$BCRENDER" ] || { echo "build bcrender first: cmake --build $BUILD_DIR --target bcrender" >&2; exit 1; }
command -v zint >/dev/null || { echo "zint is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export VELTRANE_HOME=$work/home
mkdir -p "$VELTRANE_HOME"
# The program's own key exists on an installed system (a missing key is
# looked for again on every draw).
printf '[HKEY_CURRENT_USER\\Software\\Pellucor Technologies\\Veltrane]\nWrite To DC=0\n' > "$VELTRANE_HOME/registry.ini"

seq -f "VT%08g" 1 "$COUNT" > "$work/code128.txt"
seq -f "590123%06g" 1 "$COUNT" > "$work/ean13.txt"

# Seconds of wall time of a command.
timed() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; return 1; }
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

# bcrender at 200 dpi with 10-mil bars draws 2-pixel modules, as zint's
# default scale does (EAN-13 keeps its nominal 13-mil module: 3 pixels).
run() {
  local name=$1 sym=$2 zsym=$3 input=$4
  shift 4
  mkdir -p "$work/$name-bc" "$work/$name-zint"
  local tb tz
  tb=$(timed "$BCRENDER" --batch "$work/$name-bc" --sym "$sym" --dpi 200 --height 0.5 "$@" < "$input")
  tz=$(timed zint --batch -b "$zsym" --filetype=PNG -o "$work/$name-zint/~~~~~.png" --input="$input")
  local nb nz
  nb=$(ls "$work/$name-bc" | wc -l)
  nz=$(ls "$work/$name-zint" | wc -l)
  printf '%-8s bcrender %6.2f s (%d files)   zint %6.2f s (%d files)   ratio bcrender/zint %.2f\n' \
    "$name" "$tb" "$nb" "$tz" "$nz" "$(echo "$tb / $tz" | bc -l)"
}

run code128 6 20 "$work/code128.txt" --narrow 10
run ean13 10 13 "$work/ean13.txt"
