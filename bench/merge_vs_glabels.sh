#!/usr/bin/env bash
# Prints a label merged from a CSV file (a text and a Code 128 barcode from two columns, a
# frame; 30 to the 3 x 10 US-Letter sheet) to the queue "PDF" with vtrn32 -P -U, and the same merge
# with glabels-3-batch. For each record count it prints seconds, peak memory (GNU time -v), bytes
# a label and the time ratio. Run by hand (installs glabels when it is missing):
#   bash bench/merge_vs_glabels.sh [build-dir]          # 1,000 and 10,000 records
#   COUNTS="10000" bash bench/merge_vs_glabels.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD_DIR=$(realpath "${1:-build}")
COUNTS=${COUNTS:-"1000 10000"}
VTRN=$BUILD_DIR/app/vtrn32
MK=$BUILD_DIR/bench/bench_mkmergelabel
[ -x "$VTRN" ] && [ -x "$MK" ] || { echo "build first: bash scripts/build.sh" >&2; exit 1; }
command -v glabels-3-batch >/dev/null || apt-get install -y glabels >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export VELTRANE_HOME=$work/home
mkdir -p "$VELTRANE_HOME"
printf '[HKEY_CURRENT_USER\\Software\\Pellucor Technologies\\Veltrane]\nWrite To DC=0\n' > "$VELTRANE_HOME/registry.ini"

cat > "$work/merge.glabels" <<EOF2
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
      <Span font_family="Sans" font_size="12" font_weight="Regular" font_italic="False" color="0x000000ff" line_spacing="1"><Field name="Name"/></Span>
    </Object-text>
    <Object-barcode x="0.2in" y="0.35in" w="2.2in" h="0.55in" backend="gnu-barcode" style="Code128" text="True" checksum="True" color="0x000000ff" field="Code" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"/>
  </Objects>
  <Merge type="Text/Comma/Line1Keys" src="$work/data.csv"/>
</Glabels-document>
EOF2

source bench/vs_glabels_common.sh

printf '%8s | %9s %7s %8s %9s | %9s %7s %8s %9s | %s\n' records "vtrn32 s" "CPU s" "peak MB" "B/label" \
  "glabels s" "CPU s" "peak MB" "B/label" "CPU ratio"
for n in $COUNTS; do
  "$MK" "$work" "$n"
  sqlite3 "$work/merge.lab" 'UPDATE PrintInfo SET PaperSize = 1'
  read -r vc vs vm vb < <(measure "$n" "$work/merge.pdf" "$VTRN" "$work/merge.lab" -P -U)
  read -r gc gs gm gb < <(measure "$n" "$work/glabels.pdf" glabels-3-batch -o "$work/glabels.pdf" "$work/merge.glabels")
  # The same label: the names of the first 30 records as text, their codes
  # (00000001 ...) in the barcodes.
  check_same_texts "$n" "$work/merge.pdf" "$work/glabels.pdf" 'Record [0-9]+'
  check_same_codes "$n" "$work/merge.pdf" "$work/glabels.pdf"
  [ "$(first_page_codes "$work/merge.pdf" | head -1)" = 00000001 ] ||
    { echo "merge.pdf: the first code is not 00000001" >&2; exit 1; }
  printf '%8d | %9.2f %7.2f %8d %9d | %9.2f %7.2f %8d %9d | %.3f\n' "$n" "$vs" "$vc" "$vm" "$vb" "$gs" "$gc" "$gm" "$gb" \
    "$(ratio "$vc" "$gc")"
done
