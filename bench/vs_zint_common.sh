# Shared set-up of the bcrender-against-zint benchmarks: sourced after
# COUNT is set; gives $work, $BCRENDER, cpu_seconds and run_pair.
# Both tools run pinned to one core (BENCH_CPU, default 1), one after the
# other, RUNS times (default 5); the figure is CPU time (user + system), and
# the spread of the runs is printed beside the median.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD_DIR=${1:-build}
BCRENDER=$BUILD_DIR/tests/tools/bcrender
RUNS=${RUNS:-5}
BENCH_CPU=${BENCH_CPU:-1}
[ -x "$BCRENDER" ] || { echo "build bcrender first: cmake --build $BUILD_DIR --target bcrender" >&2; exit 1; }
command -v zint >/dev/null || { echo "zint is not installed" >&2; exit 1; }
command -v zbarimg >/dev/null || { echo "zbarimg is not installed (zbar-tools)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export VELTRANE_HOME=$work/home
mkdir -p "$VELTRANE_HOME"
# The program's own key exists on an installed system (a missing key is
# looked for again on every draw).
printf '[HKEY_CURRENT_USER\\Software\\Pellucor Technologies\\Veltrane]\nWrite To DC=0\n' > "$VELTRANE_HOME/registry.ini"

# CPU seconds (user + system) of a command pinned to one core.
cpu_seconds() {
  /usr/bin/time -f '%U %S' -o "$work/time" taskset -c "$BENCH_CPU" "$@" >/dev/null 2>"$work/err" ||
    { cat "$work/err" >&2; return 1; }
  awk '{ printf "%.3f\n", $1 + $2 }' "$work/time"
}

# The median, lowest and highest of the numbers on standard input.
median_spread() {
  sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                      printf "%.3f %.3f %.3f\n", m, v[1], v[NR] }'
}

# check_decodes NAME INPUT DIR DECODER: the first, middle and last file decode to their input line.
check_decodes() {
  local name=$1 input=$2 dir=$3 decoder=$4 n i file want got
  n=$(wc -l < "$input")
  for i in 1 $(( (n + 1) / 2 )) "$n"; do
    file=$(ls "$dir" | sort | sed -n "${i}p")
    want=$(sed -n "${i}p" "$input")
    case $decoder in
      zbar) got=$(zbarimg -q --raw "$dir/$file" 2>/dev/null | head -1) ;;
      dmtx) got=$(dmtxread "$dir/$file" 2>/dev/null | head -1) ;;
      zxing) got=$(ZXingReader "$dir/$file" 2>/dev/null | sed -n 's/^Text: *"\(.*\)"$/\1/p' | head -1) ;;
    esac
    # EAN-13 decodes with its check digit appended to the 12 digits given.
    [ "$got" = "$want" ] || [ "${got:0:${#want}}" = "$want" ] ||
      { echo "$name: $dir/$file reads '$got', expected '$want'" >&2; return 1; }
  done
}

# run_pair NAME INPUT ZINT-SYMBOLOGY "ZINT-OPTIONS" DECODER BCRENDER-ARGS...
# Renders INPUT with both tools at the same pixel size RUNS times, alternating,
# checks the file counts and what the files decode to, and prints the median
# CPU seconds with their spread and the ratio of the medians.
run_pair() {
  local name=$1 input=$2 zsym=$3 zopt=$4 decoder=$5
  shift 5
  local count r tb tz
  count=$(wc -l < "$input")
  : > "$work/$name.bc"
  : > "$work/$name.zint"
  for ((r = 0; r < RUNS; r++)); do
    rm -rf "$work/$name-bc" "$work/$name-zint"
    mkdir -p "$work/$name-bc" "$work/$name-zint"
    cpu_seconds "$BCRENDER" --batch "$work/$name-bc" --dpi 200 "$@" < "$input" >> "$work/$name.bc"
    # shellcheck disable=SC2086
    cpu_seconds zint --batch -b "$zsym" $zopt --filetype=PNG -o "$work/$name-zint/~~~~~.png" --input="$input" \
      >> "$work/$name.zint"
  done
  for tool in bc zint; do
    [ "$(ls "$work/$name-$tool" | wc -l)" -eq "$count" ] ||
      { echo "$name: $tool wrote $(ls "$work/$name-$tool" | wc -l) files for $count values" >&2; return 1; }
  done
  # Ours must read back; zint's files are only counted (its Data Matrix has no
  # quiet zone, which dmtxread needs).
  check_decodes "$name" "$input" "$work/$name-bc" "$decoder"
  read -r tb tbl tbh < <(median_spread < "$work/$name.bc")
  read -r tz tzl tzh < <(median_spread < "$work/$name.zint")
  printf '%-11s %6d values  bcrender %6.2f s CPU (%.2f-%.2f)   zint %6.2f s CPU (%.2f-%.2f)   ratio %.2f\n' \
    "$name" "$count" "$tb" "$tbl" "$tbh" "$tz" "$tzl" "$tzh" "$(echo "$tb / $tz" | bc -l)"
}
