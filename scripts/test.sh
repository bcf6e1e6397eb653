#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#
# One build (build-sanitize: compiled in batches, without the benchmarks) with AddressSanitizer
# and UndefinedBehaviorSanitizer: every test runs once under both, each test executable's tests in
# one process (a few processes for the long ones), in an order shuffled with a fixed seed. The
# program a user runs is scripts/build.sh's optimised build of the same sources.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build-sanitize}
UNITY=${VELTRANE_UNITY_BUILD:-ON}
JOBS=${JOBS:-$(nproc)}   # nproc counts the cores this process may use (taskset)
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
# Qt keeps some allocations until exit: leaks are not reported; every other finding fails. The
# X client libraries hand strndup buffers without a terminating zero, which the strict string
# checks would report in every window test. The build runs its own tools (the program-folder
# files), under the sanitizers too.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRANE_SANITIZE=ON \
    -DVELTRANE_UNITY_BUILD="$UNITY" -DVELTRANE_BUILD_BENCH=OFF -DVELTRANE_WERROR=ON
fi
SECONDS=0
cmake --build "$BUILD_DIR" -- -j"$JOBS"
echo "test.sh: build took $((SECONDS / 60)) min $((SECONDS % 60)) s"

# The batches hide a source that compiles only after another of its batch: every source of the
# default configuration (the build by hand) compiles on its own, or the run fails.
SECONDS=0
sources_status=0
JOBS=$JOBS bash scripts/check-sources.sh ${VELTRANE_RECORD_SOURCES:+--record} || sources_status=$?
echo "test.sh: the check of sources compiled alone took $((SECONDS / 60)) min $((SECONDS % 60)) s"
export QT_QPA_PLATFORM=offscreen

# A private CUPS scheduler for the printing tests (stopped when this script ends).
# As root (CI) it must start: the printing tests then fail instead of skipping.
[ "$(id -u)" -eq 0 ] && export VELTRANE_REQUIRE_TEST_CUPS=1
if started=$(bash scripts/cupsd-test.sh start); then
  cupsd_dir=${started% *}
  export VELTRANE_TEST_CUPS_SERVER=127.0.0.1:${started#* }
else
  echo "test.sh: no test CUPS scheduler; printing tests that need one are skipped" >&2
fi

# A second local user for the tests between users (added as root only; they skip without it).
if [ "$(id -u)" -eq 0 ] && ! id veltrane-peer >/dev/null 2>&1; then
  useradd --system --no-create-home --shell /usr/sbin/nologin veltrane-peer ||
    echo "test.sh: could not add the user veltrane-peer" >&2
fi

# A private X display with a window manager for the window tests (stopped when this script ends).
# As root (CI) it must start: the window tests then fail instead of skipping.
[ "$(id -u)" -eq 0 ] && export VELTRANE_REQUIRE_TEST_DISPLAY=1
if started=$(bash scripts/xvfb-test.sh start); then
  xvfb_dir=${started% *}
  export VELTRANE_TEST_DISPLAY=${started#* }
else
  echo "test.sh: no test display; window tests that need one are skipped" >&2
fi

# A private PostgreSQL server for the ODBC tests (stopped when this script ends).
if started_pg=$(bash scripts/pgsql-test.sh start); then
  pg_dir=${started_pg% *}
  export VELTRANE_TEST_PGSQL=127.0.0.1:${started_pg#* }
else
  echo "test.sh: no test PostgreSQL server; the PostgreSQL tests are skipped (under CI they fail)" >&2
fi

cleanup() {
  [ -n "${cupsd_dir:-}" ] && bash "$root/scripts/cupsd-test.sh" stop "$cupsd_dir"
  [ -n "${xvfb_dir:-}" ] && bash "$root/scripts/xvfb-test.sh" stop "$xvfb_dir"
  [ -n "${pg_dir:-}" ] && bash "$root/scripts/pgsql-test.sh" stop "$pg_dir"
  return 0
}
trap cleanup EXIT

# Each test executable runs its tests in one process (a few processes for the long ones), in
# an order shuffled with a fixed seed: state one test leaves behind shows up, and a failure
# replays with the same seed (VELTRANE_SHUFFLE_SEED).
export GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=${VELTRANE_SHUFFLE_SEED:-2}
echo "test.sh: tests shuffled with seed $GTEST_RANDOM_SEED"
SECONDS=0
status=0
(cd "$BUILD_DIR" && ctest --output-on-failure -j"$JOBS" --timeout 600) || status=$?
[ "$status" -ne 0 ] && awk -f "$root/scripts/failed-tests.awk" "$BUILD_DIR"/Testing/Temporary/LastTest.log >&2
echo "test.sh: tests took $((SECONDS / 60)) min $((SECONDS % 60)) s"
if [ "$sources_status" -ne 0 ]; then
  echo "test.sh: a source does not compile on its own (see the check above)" >&2
  [ "$status" -eq 0 ] && status=$sources_status
fi

exit "$status"
