# Shared set-up of the bcrender-against-zint benchmarks: sourced after
# COUNT is set; gives $work, $BCRENDER, cpu_seconds and run_pair.
# Both tools run pinned to one core (BENCH_CPU, default 7), one after the
# other, RUNS times (default 5); the figure is CPU time (user + system), and
# the spread of the runs is printed beside the median. zint draws its quiet
# zones (--quietzones) as ours does, so both write images of the same size.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD_DIR=${1:-build}
BCRENDER=$BUILD_DIR/tests/tools/bcrender
RUNS=${RUNS:-5}
BENCH_CPU=${BENCH_CPU:-7}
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

# compare_sizes NAME DIR-A DIR-B EXACT: the pixels of all files of both
# folders ("pixels-a pixels-b"); with EXACT=1 every file must be as large in
# DIR-A as in DIR-B.
compare_sizes() {
  python3 - "$@" <<'PY'
import os, struct, sys
name, a, b, exact = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4] == "1"
def size(path):
    with open(path, "rb") as f:
        return struct.unpack(">II", f.read(24)[16:24])
ta = tb = 0
for f in sorted(os.listdir(a)):
    sa, sb = size(os.path.join(a, f)), size(os.path.join(b, f))
    if exact and sa != sb:
        sys.exit(f"{name}: {f} is {sa[0]} x {sa[1]} pixels from bcrender, {sb[0]} x {sb[1]} from zint")
    ta += sa[0] * sa[1]
    tb += sb[0] * sb[1]
print(ta, tb)
PY
}

# check_decodes NAME INPUT DIR DECODER: a sample of the files (first, last and
# eight between) decode to their input line.
check_decodes() {
  local name=$1 input=$2 dir=$3 decoder=$4 n i file want got
  n=$(wc -l < "$input")
  for i in $(seq 1 $(( (n + 8) / 9 )) "$n") "$n"; do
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
  local count r tb tbl tbh tz tzl tzh rlo rhi
  count=$(wc -l < "$input")
  : > "$work/$name.bc"
  : > "$work/$name.zint"
  for ((r = 0; r < RUNS; r++)); do
    rm -rf "$work/$name-bc" "$work/$name-zint"
    mkdir -p "$work/$name-bc" "$work/$name-zint"
    cpu_seconds "$BCRENDER" --batch "$work/$name-bc" --dpi 200 "$@" < "$input" >> "$work/$name.bc"
    # shellcheck disable=SC2086
    cpu_seconds zint --batch -b "$zsym" --quietzones $zopt --filetype=PNG -o "$work/$name-zint/~~~~~.png" --input="$input" \
      >> "$work/$name.zint"
  done
  for tool in bc zint; do
    [ "$(ls "$work/$name-$tool" | wc -l)" -eq "$count" ] ||
      { echo "$name: $tool wrote $(ls "$work/$name-$tool" | wc -l) files for $count values" >&2; return 1; }
  done
  # Both tools' files read back, and are of the same size in pixels (unless
  # SIZES_MAY_DIFFER names this pair: then the pixels of both are summed up).
  check_decodes "$name" "$input" "$work/$name-bc" "$decoder"
  check_decodes "$name" "$input" "$work/$name-zint" "$decoder"
  local exact=1 pixels
  [[ " ${SIZES_MAY_DIFFER:-} " == *" $name "* ]] && exact=0
  pixels=$(compare_sizes "$name" "$work/$name-bc" "$work/$name-zint" "$exact")
  read -r tb tbl tbh < <(median_spread < "$work/$name.bc")
  read -r tz tzl tzh < <(median_spread < "$work/$name.zint")
  # The ratio of the medians, and the lowest and highest of the runs side by side.
  read -r rlo rhi < <(paste -d' ' "$work/$name.bc" "$work/$name.zint" |
    awk '{ r = $1 / $2 } NR == 1 || r < lo { lo = r } NR == 1 || r > hi { hi = r } END { printf "%.2f %.2f\n", lo, hi }')
  printf '%-11s %6d values  bcrender %6.2f s CPU (%.2f-%.2f)   zint %6.2f s CPU (%.2f-%.2f)   ratio %.2f (%.2f-%.2f)   pixels %.3f of zint%s\n' \
    "$name" "$count" "$tb" "$tbl" "$tbh" "$tz" "$tzl" "$tzh" "$(echo "$tb / $tz" | bc -l)" "$rlo" "$rhi" \
    "$(echo "$pixels" | awk '{ print $1 / $2 }')" "$([ "$exact" = 1 ] && echo ", every image the same size")"
}
