#!/usr/bin/env bash
# Builds the storage, drawing and barcode libraries and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize and runs those tests: any report fails them.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${SANITIZE_BUILD_DIR:-build-sanitize}
LABELS=${SANITIZE_LABELS:-platform barform barpaint}
# The read-back tests spend their time in the outside decoders; the normal run keeps them.
EXCLUDE=${SANITIZE_EXCLUDE:-RoundTrip|Decode|ReadsBack}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRANE_SANITIZE=ON -DVELTRANE_BUILD_BENCH=OFF
fi
targets=()
for label in $LABELS; do targets+=("tests_$label"); done
cmake --build "$BUILD_DIR" --target "${targets[@]}" -- -j"${JOBS:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen
# Qt keeps some allocations until exit: leaks are not reported; every other finding fails.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
regex=$(echo "$LABELS" | tr ' ' '|')
cd "$BUILD_DIR"
ctest --output-on-failure -j"${JOBS:-$(nproc)}" --timeout 600 -L "^($regex)\$" -E "$EXCLUDE"
