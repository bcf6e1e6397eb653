#!/usr/bin/env bash
# The long run of the damaged-label-file check: thousands of seeded mutations of the demo label
# printed with vtrn32 -P, each within its time limit, ending with status 0 or 1 and a reason.
# Run by hand: bash bench/fuzz_label_files.sh [cases] [seed] [build-dir]
# Failing files are kept as <build-dir>/fuzz-failure-<case>.lab.
set -euo pipefail
cd "$(dirname "$0")/.."
cases=${1:-3000}
seed=${2:-$(date +%s)}
build=${3:-build}
echo "fuzz_label_files: $cases cases, seed $seed"
start=$(date +%s)
QT_QPA_PLATFORM=offscreen VELTRANE_FUZZ_CASES=$cases VELTRANE_FUZZ_SEED=$seed VELTRANE_FUZZ_JOBS=${JOBS:-3} \
  "$build/tests/tests_print" --gtest_filter='HostileLabelFiles.SeededMutations*'
echo "fuzz_label_files: $cases cases in $(( $(date +%s) - start )) s"
