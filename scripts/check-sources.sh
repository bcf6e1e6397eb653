#!/usr/bin/env bash
# Every source of the default configuration (the build by hand: no batches, tests and benchmarks
# on) compiles on its own. Configures that build folder, has moc write what sources include, and
# compiles each source syntax only (scripts/check-sources.py); a source whose preprocessed input
# is listed in scripts/check-sources.verified compiled before and is not compiled again.
# Nothing else is built.
#
#   scripts/check-sources.sh [FILE ...]     only these sources
#   scripts/check-sources.sh --record       check all, and list the passing inputs as verified
# CHECK_BUILD_DIR (build-check) and JOBS (nproc) as in test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${CHECK_BUILD_DIR:-build-check}
JOBS=${JOBS:-$(nproc)}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  mkdir -p "$BUILD_DIR"
  cmake -S . -B "$BUILD_DIR" -G Ninja >"$BUILD_DIR/configure.log" 2>&1 ||
    { cat "$BUILD_DIR/configure.log" >&2; exit 1; }
fi
# moc's output for the sources that include it (file.moc), without building what the targets link.
find "$BUILD_DIR" -name AutogenInfo.json -print0 |
  xargs -0 -r -n1 -P"$JOBS" sh -c 'cmake -E cmake_autogen "$1" Release >/dev/null' sh
exec python3 scripts/check-sources.py "$BUILD_DIR" -j "$JOBS" --verified scripts/check-sources.verified "$@"
