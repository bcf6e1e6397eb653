# Shared set-up of the bcrender-against-zint benchmarks: sourced after
# COUNT is set; gives $work, $BCRENDER, timed and run_pair.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD_DIR=${1:-build}
BCRENDER=$BUILD_DIR/tests/tools/bcrender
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

# Seconds of wall time of a command.
timed() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; return 1; }
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

# run_pair NAME INPUT ZINT-SYMBOLOGY "ZINT-OPTIONS" BCRENDER-ARGS...
# Renders INPUT with both tools at 200 dpi and prints the times and ratio.
run_pair() {
  local name=$1 input=$2 zsym=$3 zopt=$4
  shift 4
  mkdir -p "$work/$name-bc" "$work/$name-zint"
  local tb tz nb nz
  tb=$(timed "$BCRENDER" --batch "$work/$name-bc" --dpi 200 "$@" < "$input")
  # shellcheck disable=SC2086
  tz=$(timed zint --batch -b "$zsym" $zopt --filetype=PNG -o "$work/$name-zint/~~~~~.png" --input="$input")
  nb=$(ls "$work/$name-bc" | wc -l)
  nz=$(ls "$work/$name-zint" | wc -l)
  printf '%-11s bcrender %6.2f s (%d files)   zint %6.2f s (%d files)   ratio bcrender/zint %.2f\n' \
    "$name" "$tb" "$nb" "$tz" "$nz" "$(echo "$tb / $tz" | bc -l)"
}
