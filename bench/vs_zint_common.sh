# Shared set-up of the bcrender-against-zint benchmarks: sourced after
# COUNT is set; gives $work, $BCRENDER, cpu_seconds and run_pair.
# Both tools run pinned to one core (BENCH_CPU, default 7), one after the
# other, RUNS times (default 5); the figure is CPU time (user + system), and
# the spread of the runs is printed beside the median, with the machine's
# load average before and after. zint draws its quiet zones (--quietzones) as
# ours does. Only the same symbols in the same pixels are compared: every
# image of both tools is decoded and must read its value, and every image
# must be as large from both tools.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD_DIR=${1:-build}
BCRENDER=$BUILD_DIR/tests/tools/bcrender
RUNS=${RUNS:-5}
BENCH_CPU=${BENCH_CPU:-7}
[ -x "$BCRENDER" ] || { echo "build bcrender first: cmake --build $BUILD_DIR --target bcrender" >&2; exit 1; }
command -v zint >/dev/null || { echo "zint is not installed" >&2; exit 1; }
command -v ZXingReader >/dev/null || { echo "ZXingReader is not installed (zxing-cpp-tools)" >&2; exit 1; }

work=$(mktemp -d)
trap '[ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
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

# compare_sizes NAME DIR-A DIR-B: "pixels-a pixels-b"; fails unless every
# file is as large in DIR-A as in DIR-B.
compare_sizes() {
  python3 - "$@" <<'PY'
import os, struct, sys
name, a, b = sys.argv[1], sys.argv[2], sys.argv[3]
def size(path):
    with open(path, "rb") as f:
        return struct.unpack(">II", f.read(24)[16:24])
ta = tb = 0
for f in sorted(os.listdir(a)):
    sa, sb = size(os.path.join(a, f)), size(os.path.join(b, f))
    if sa != sb:
        sys.exit(f"{name}: {f} is {sa[0]} x {sa[1]} pixels from bcrender, {sb[0]} x {sb[1]} from zint")
    ta += sa[0] * sa[1]
    tb += sb[0] * sb[1]
print(ta, tb)
PY
}

# check_decodes NAME INPUT DIR FORMAT: every file of DIR (NNNNN.png, the
# line number) reads its line of INPUT (ZXingReader).
check_decodes() {
  local name=$1 input=$2 dir=$3 format=$4
  (cd "$dir" && ls | sort | xargs ZXingReader -1 -format "$format" 2>&1) | python3 -c '
import re, sys
name, input, dir = sys.argv[1:4]
want = open(input, encoding="utf-8").read().split("\n")[:-1]
got = {}
for line in sys.stdin:
    m = re.match(r"(\d{5})\.png \S+ \"(.*)\"$", line.rstrip("\n"))
    if m:
        got[int(m.group(1))] = m.group(2)
files = sorted(int(f[:5]) for f in __import__("os").listdir(dir))
if len(files) != len(want):
    sys.exit(f"{name}: {dir} holds {len(files)} files for {len(want)} values")
for n in files:
    # EAN-13 reads with its check digit after the 12 digits given.
    if not got.get(n, "\0").startswith(want[n - 1]):
        sys.exit(f"{name}: {dir}/{n:05d}.png reads {got.get(n)!r}, expected {want[n - 1]!r}")
' "$name" "$input" "$dir"
}

# The machine's load average over the last minute.
load_now() { cut -d' ' -f1 /proc/loadavg; }

# batch_script bc|zint: the shell script that renders the kept values. bcrender
# renders them in one batch into "$work/run.out-bc/NNNNN.png"; zint renders
# one batch a group ("$work/run.in/<group>.txt") into
# "$work/run.out-zint/<group>/NNNNN.png".
batch_script() {
  if [ "$1" = bc ]; then
    printf '%q --batch %q/run.out-bc' "$BCRENDER" "$work"
    printf ' %q' "${BC_ARGS[@]}"
    printf ' < %q/kept.txt\n' "$work"
  else
    printf 'for g in %q/run.in/*.txt; do b=${g##*/}; b=${b%%.txt}; ' "$work"
    printf 'zint --batch -b %q --quietzones' "$ZSYM"
    [ ${#ZINT_ARGS[@]} -eq 0 ] || printf ' %q' "${ZINT_ARGS[@]}"
    # Exit codes below 5 are warnings (a PDF417 height zint finds below the standard's).
    printf ' --filetype=PNG -o %q/run.out-zint/$b/~~~~~.png --input="$g" 2>/dev/null; [ $? -lt 5 ] || exit 1; done\n' "$work"
  fi
}

# run_pair NAME INPUT ZINT-SYMBOLOGY "ZINT-OPTIONS" DECODE-FORMAT BCRENDER-ARGS...
# Renders INPUT with both tools at the same pixel size RUNS times, alternating,
# and prints the median CPU seconds with their spread, the ratio of the
# medians with the lowest and highest ratio of the runs side by side, and the
# load average before and after. bcrender renders the values in one batch;
# zint in one batch too, unless:
#  - GROUP_BY_HEIGHT names the pair: zint then renders one batch for each
#    height of image (zint --batch carries a PDF417 symbol's height over to
#    the next one: value 500 of twod_vs_zint.sh is 282 x 80 pixels alone and
#    282 x 236 in one batch of all; a batch of values of one height draws
#    each as zint draws it alone, which the script checks on a sample);
#  - SAME_SYMBOL_ONLY names the pairs whose values are kept only where both
#    tools draw a symbol of the same size (the encoders may choose another
#    PDF417 column count or Data Matrix size); how many are left out is printed.
# Then every image is decoded and every pair of images must be of one size.
run_pair() {
  local name=$1 input=$2 zopt=$4 format=$5
  ZSYM=$3
  shift 5
  BC_ARGS=(--dpi 200 "$@")
  # shellcheck disable=SC2206
  ZINT_ARGS=($zopt)
  local count r tb tbl tbh tz tzl tzh rlo rhi load0 load1 left_out=0
  rm -rf "$work/run.in" "$work/pre-bc" "$work/pre-zint"
  mkdir -p "$work/run.in"
  local group=0 same=0
  [[ " ${GROUP_BY_HEIGHT:-} " == *" $name "* ]] && group=1
  [[ " ${SAME_SYMBOL_ONLY:-} " == *" $name "* ]] && same=1
  # An untimed first rendering by both, to group or sort out the values; zint
  # draws each value alone where its batch would carry the height over.
  "$BCRENDER" --batch "$work/pre-bc" "${BC_ARGS[@]}" < "$input" > /dev/null
  mkdir -p "$work/pre-zint"
  if [ "$group" = 1 ]; then
    python3 - "$input" "$work/pre-zint" "$ZSYM" "${ZINT_ARGS[@]}" <<'PY'
import subprocess, sys
input, out, sym, opts = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
for n, v in enumerate(open(input, encoding="utf-8").read().split("\n")[:-1], 1):
    subprocess.run(["zint", "-b", sym, "--quietzones", *opts, "--filetype=PNG", "-o", f"{out}/{n:05d}.png", "-d", v],
                   stderr=subprocess.DEVNULL, check=False)
PY
  else
    zint --batch -b "$ZSYM" --quietzones "${ZINT_ARGS[@]}" --filetype=PNG -o "$work/pre-zint/~~~~~.png" --input="$input" 2>/dev/null || true
  fi
  python3 - "$input" "$work/pre-bc" "$work/pre-zint" "$work/run.in" "$group" "$same" <<'PY'
import collections, struct, sys
input, bc, zint, out, group, same = sys.argv[1:7]
def size(path):
    with open(path, "rb") as f:
        return struct.unpack(">II", f.read(24)[16:24])
values = open(input, encoding="utf-8").read().split("\n")[:-1]
groups = collections.defaultdict(list)
for n, v in enumerate(values, 1):
    s = size(f"{bc}/{n:05d}.png")
    if same == "1" and s != size(f"{zint}/{n:05d}.png"):
        continue
    groups[s[1] if group == "1" else 0].append(n)
for key, lines in groups.items():
    with open(f"{out}/{key:05d}.txt", "w", encoding="utf-8") as f:
        f.writelines(values[n - 1] + "\n" for n in lines)
    with open(f"{out}/{key:05d}.lines", "w") as f:
        f.writelines(f"{n}\n" for n in lines)
PY
  cat "$work"/run.in/*.txt > "$work/$name.kept"
  cp "$work/$name.kept" "$work/kept.txt"
  count=$(wc -l < "$work/$name.kept")
  left_out=$(( $(wc -l < "$input") - count ))
  : > "$work/$name.bc"
  : > "$work/$name.zint"
  load0=$(load_now)
  for ((r = 0; r < RUNS; r++)); do
    rm -rf "$work/run.out-bc" "$work/run.out-zint"
    for g in "$work"/run.in/*.txt; do
      g=${g##*/}
      mkdir -p "$work/run.out-zint/${g%.txt}"
    done
    cpu_seconds bash -c "$(batch_script bc)" >> "$work/$name.bc"
    cpu_seconds bash -c "$(batch_script zint)" >> "$work/$name.zint"
  done
  load1=$(load_now)
  # zint's files of the groups in the order of the kept values: NNNNN.png of the line.
  rm -rf "$work/$name-bc" "$work/$name-zint"
  mv "$work/run.out-bc" "$work/$name-bc"
  python3 - "$work/run.in" "$work/run.out-zint" "$work/$name-zint" <<'PY'
import glob, os, sys
runin, out, zint = sys.argv[1:4]
os.makedirs(zint)
k = 0
for lines in sorted(glob.glob(f"{runin}/*.lines")):
    key = os.path.basename(lines)[:-6]
    for i, _ in enumerate(open(lines).read().split(), 1):
        k += 1
        os.rename(f"{out}/{key}/{i:05d}.png", f"{zint}/{k:05d}.png")
PY
  check_decodes "$name" "$work/$name.kept" "$work/$name-bc" "$format"
  check_decodes "$name" "$work/$name.kept" "$work/$name-zint" "$format"
  local pixels
  pixels=$(compare_sizes "$name" "$work/$name-bc" "$work/$name-zint")
  if [ "$group" = 1 ]; then
    # zint's batch of a group draws each value as zint alone does: a sample.
    local i v
    for i in 1 $(( (count + 1) / 2 )) "$count"; do
      v=$(sed -n "${i}p" "$work/$name.kept")
      zint -b "$ZSYM" --quietzones "${ZINT_ARGS[@]}" --filetype=PNG -o "$work/alone.png" -d "$v" 2>/dev/null
      cmp -s "$work/alone.png" "$work/$name-zint/$(printf %05d "$i").png" ||
        { echo "$name: zint's image of value $i in its batch differs from zint's image of it alone" >&2; return 1; }
    done
  fi
  read -r tb tbl tbh < <(median_spread < "$work/$name.bc")
  read -r tz tzl tzh < <(median_spread < "$work/$name.zint")
  read -r rlo rhi < <(paste -d' ' "$work/$name.bc" "$work/$name.zint" |
    awk '{ r = $1 / $2 } NR == 1 || r < lo { lo = r } NR == 1 || r > hi { hi = r } END { printf "%.2f %.2f\n", lo, hi }')
  printf '%-11s %6d values (zint in %d batches)  bcrender %6.2f s CPU (%.2f-%.2f)   zint %6.2f s CPU (%.2f-%.2f)   ratio %.2f (%.2f-%.2f)   load %s to %s\n' \
    "$name" "$count" "$(ls "$work"/run.in/*.txt | wc -l)" "$tb" "$tbl" "$tbh" "$tz" "$tzl" "$tzh" "$(echo "$tb / $tz" | bc -l)" \
    "$rlo" "$rhi" "$load0" "$load1"
  printf '%-11s every image read back and of the same size from both (%s pixels)%s\n' "" \
    "$(echo "$pixels" | awk '{ print $1 }')" \
    "$([ "$left_out" -gt 0 ] && echo "; $left_out values left out where the encoders chose symbols of other sizes")"
}
