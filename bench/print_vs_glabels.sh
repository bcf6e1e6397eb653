#!/usr/bin/env bash
# Prints the demo label (frame, text, Code 128 from a serial number, 30 to a
# US-Letter sheet) to the queue "PDF" with vtrn32 -P -U, and merges the same
# number of CSV records onto the same 3 x 10 sheet (frame, text, Code 128)
# with glabels-3-batch. For each count both run RUNS times in turn (default 3,
# pinned to core BENCH_CPU, default 7); it prints median seconds and CPU
# seconds with their spread, peak memory, bytes a label and our share of
# glabels' CPU time with the lowest and highest of the runs side by side, and
# the machine's load average before and after.
# Run by hand (installs glabels when it is missing):
#   bash bench/print_vs_glabels.sh [build-dir]          # 1,000 10,000 100,000
#   COUNTS="1000 10000" bash bench/print_vs_glabels.sh
# glabels-3-batch keeps its whole job in memory (about 70 MB a thousand
# labels): counts above GLABELS_MAX (default 10000) run ours alone.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD_DIR=$(realpath "${1:-build}")
COUNTS=${COUNTS:-"1000 10000 100000"}
GLABELS_MAX=${GLABELS_MAX:-10000}
VTRN=$BUILD_DIR/app/vtrn32
DEMO=$BUILD_DIR/demo/Demo.lab
[ -x "$VTRN" ] && [ -f "$DEMO" ] || { echo "build first: bash scripts/build.sh" >&2; exit 1; }
# glabels runs only at counts up to GLABELS_MAX.
needs_glabels=0
for n in $COUNTS; do [ "$n" -le "$GLABELS_MAX" ] && needs_glabels=1; done
if [ "$needs_glabels" = 1 ] && ! command -v glabels-3-batch >/dev/null; then
  apt-get install -y glabels >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export VELTRANE_HOME=$work/home
mkdir -p "$VELTRANE_HOME"
# The program's own key exists on an installed system (a missing key is
# looked for again on every barcode).
printf '[HKEY_CURRENT_USER\\Software\\Pellucor Technologies\\Veltrane]\nWrite To DC=0\n' > "$VELTRANE_HOME/registry.ini"
cp "$DEMO" "$work/Demo.lab"
# The demo's printer takes the queue's default paper: US Letter, as glabels' sheet.
sqlite3 "$work/Demo.lab" 'UPDATE PrintInfo SET PaperSize = 1'

# glabels: the demo's sheet and objects. Every object needs its affine
# matrix (a0..a5) or it draws nothing; Code 128 comes from the gnu-barcode
# backend.
cat > "$work/demo.glabels" <<EOF
<?xml version="1.0"?>
<Glabels-document xmlns="http://glabels.org/xmlns/3.0/">
  <Template brand="Demo" part="3x10" size="US-Letter" description="Address labels">
    <Meta category="label"/>
    <Label-rectangle id="0" width="2.625in" height="1in" round="0.0625in" x_waste="0in" y_waste="0in">
      <Markup-margin size="0.0625in"/>
      <Layout nx="3" ny="10" x0="0.1875in" y0="0.5in" dx="2.75in" dy="1in"/>
    </Label-rectangle>
  </Template>
  <Objects id="0" rotate="False">
    <Object-box x="0.05in" y="0.05in" w="2.525in" h="0.9in" line_width="1pt" line_color="0x000000ff" fill_color="0x00000000" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"/>
    <Object-text x="0.15in" y="0.08in" w="2.3in" h="0.22in" justify="Left" valign="Top" auto_shrink="False" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0">
      <Span font_family="Sans" font_size="12" font_weight="Regular" font_italic="False" color="0x000000ff" line_spacing="1">Veltrane demo</Span>
    </Object-text>
    <Object-barcode x="0.2in" y="0.35in" w="2.2in" h="0.55in" backend="gnu-barcode" style="Code128" text="True" checksum="True" color="0x000000ff" field="serial" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"/>
  </Objects>
  <Merge type="Text/Comma/Line1Keys" src="$work/data.csv"/>
</Glabels-document>
EOF

source bench/vs_glabels_common.sh

printf '%8s | %9s %16s %8s %9s | %9s %16s %8s %9s | %-19s | %s\n' labels "vtrn32 s" "CPU s (lo-hi)" "peak MB" "B/label" \
  "glabels s" "CPU s (lo-hi)" "peak MB" "B/label" "CPU ratio (lo-hi)" "load before-after"
for n in $COUNTS; do
  load0=$(cut -d' ' -f1 /proc/loadavg)
  # The demo's serial number counts from 100001.
  { echo serial; seq 100001 $((100000 + n)); } > "$work/data.csv"
  : > "$work/ours"
  : > "$work/theirs"
  # Both programs in turn, RUNS times, so a change in the machine's load falls on both.
  for ((r = 0; r < RUNS; r++)); do
    measure "$n" "$work/Demo.pdf" "$VTRN" "$work/Demo.lab" -P -L "$n" -C 1 -U >> "$work/ours"
    [ "$n" -gt "$GLABELS_MAX" ] && continue
    measure "$n" "$work/glabels.pdf" glabels-3-batch -o "$work/glabels.pdf" "$work/demo.glabels" >> "$work/theirs"
  done
  load=$load0-$(cut -d' ' -f1 /proc/loadavg)
  read -r vc vlo vhi vs vm vb < <(summary "$work/ours")
  if [ "$n" -gt "$GLABELS_MAX" ]; then
    printf '%8d | %9.2f %6.2f (%.2f-%.2f) %8d %9d | %9s %16s %8s %9s | %-19s | %s\n' "$n" "$vs" "$vc" "$vlo" "$vhi" "$vm" "$vb" \
      - - - - - "$load"
    continue
  fi
  check_same_codes "$n" "$work/Demo.pdf" "$work/glabels.pdf"
  read -r gc glo ghi gs gm gb < <(summary "$work/theirs")
  read -r rlo rhi < <(pair_ratios "$work/ours" "$work/theirs")
  printf '%8d | %9.2f %6.2f (%.2f-%.2f) %8d %9d | %9.2f %6.2f (%.2f-%.2f) %8d %9d | %.3f (%.3f-%.3f) | %s\n' \
    "$n" "$vs" "$vc" "$vlo" "$vhi" "$vm" "$vb" "$gs" "$gc" "$glo" "$ghi" "$gm" "$gb" "$(ratio "$vc" "$gc")" "$rlo" "$rhi" "$load"
done
