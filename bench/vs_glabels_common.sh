# Shared part of the benchmarks against glabels-3-batch: sourced after $work
# is made. measure runs a command once, pinned to core BENCH_CPU (default 7),
# and checks its PDF; summary and pair_ratios sum up RUNS alternated runs.
BENCH_CPU=${BENCH_CPU:-7}
RUNS=${RUNS:-3}

# measure LABEL-COUNT PDF COMMAND...: "cpu-seconds wall-seconds peak-MB bytes-a-label".
# The PDF must hold one US-Letter page for every 30 labels.
measure() {
  local n=$1 pdf=$2
  shift 2
  rm -f "$pdf"
  /usr/bin/time -f "%U %S %e %M" -o "$work/time" taskset -c "$BENCH_CPU" "$@" >/dev/null 2>"$work/err" || { tail -5 "$work/err" >&2; return 1; }
  [ -s "$pdf" ] || { echo "no PDF from: $*" >&2; return 1; }
  local pages size want
  pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
  size=$(pdfinfo "$pdf" | awk -F': *' '/^Page size:/ {print $2}')
  want=$(( (n + 29) / 30 ))
  [ "$pages" = "$want" ] || { echo "$pdf: $pages pages for $n labels, expected $want" >&2; return 1; }
  case $size in *letter*) ;; *) echo "$pdf: page size $size, expected US Letter" >&2; return 1;; esac
  local usr sys secs kb bytes
  read -r usr sys secs kb < <(tail -1 "$work/time")
  bytes=$(stat -c %s "$pdf")
  echo "$(echo "$usr + $sys" | bc -l) $secs $((kb / 1024)) $((bytes / n))"
}

# first_page_codes PDF: the Code 128 values zbarimg reads on the first page, sorted.
first_page_codes() {
  pdftoppm -r 300 -f 1 -l 1 -gray -png "$1" "$work/page" >/dev/null 2>&1
  zbarimg -q --raw "$work"/page*.png 2>/dev/null | sort
  rm -f "$work"/page*.png
}

# check_same_codes N OURS.pdf GLABELS.pdf: the first pages of both read the same values
# (the first 30 of N, or N when fewer).
check_same_codes() {
  local n=$1 ours=$2 theirs=$3 a b
  a=$(first_page_codes "$ours")
  b=$(first_page_codes "$theirs")
  [ "$(echo "$a" | grep -c .)" -eq $(( n < 30 ? n : 30 )) ] ||
    { echo "$ours: the first page reads $(echo "$a" | grep -c .) barcodes" >&2; return 1; }
  [ "$a" = "$b" ] || { echo "the first pages read different values:"; diff <(echo "$a") <(echo "$b") | head; } >&2
  [ "$a" = "$b" ]
}

# check_same_texts N OURS.pdf GLABELS.pdf PATTERN: the first pages of both hold the same texts
# matching PATTERN (grep -E), one for each of the first 30 labels (or N when fewer).
check_same_texts() {
  local n=$1 ours=$2 theirs=$3 pattern=$4 a b
  a=$(pdftotext -f 1 -l 1 "$ours" - | grep -oE "$pattern" | sort)
  b=$(pdftotext -f 1 -l 1 "$theirs" - | grep -oE "$pattern" | sort)
  [ "$(echo "$a" | grep -c .)" -eq $(( n < 30 ? n : 30 )) ] ||
    { echo "$ours: the first page holds $(echo "$a" | grep -c .) texts like '$pattern'" >&2; return 1; }
  [ "$a" = "$b" ] || { echo "the first pages hold different texts:"; diff <(echo "$a") <(echo "$b") | head; } >&2
  [ "$a" = "$b" ]
}

ratio() { echo "$1 / $2" | bc -l; }

# summary FILE: of the lines measure wrote, "median-CPU lowest highest median-seconds peak-MB bytes-a-label".
summary() {
  local cpu secs
  cpu=$(awk '{print $1}' "$1" | sort -g | awk '{v[NR]=$1} END {m=(NR%2)?v[(NR+1)/2]:(v[NR/2]+v[NR/2+1])/2; printf "%.3f %.3f %.3f", m, v[1], v[NR]}')
  secs=$(awk '{print $2}' "$1" | sort -g | awk '{v[NR]=$1} END {printf "%.3f", (NR%2)?v[(NR+1)/2]:(v[NR/2]+v[NR/2+1])/2}')
  echo "$cpu $secs $(awk '$3>m {m=$3} END {print m}' "$1") $(tail -1 "$1" | awk '{print $4}')"
}

# pair_ratios OURS THEIRS: the lowest and highest CPU ratio of the runs taken side by side.
pair_ratios() {
  paste -d' ' "$1" "$2" | awk '{r=$1/$5} NR==1 || r<lo {lo=r} NR==1 || r>hi {hi=r} END {printf "%.3f %.3f\n", lo, hi}'
}
