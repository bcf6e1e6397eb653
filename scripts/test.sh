#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/install-deps.sh
bash scripts/build.sh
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
  echo "test.sh: no test PostgreSQL server; the PostgreSQL tests are skipped" >&2
fi

cleanup() {
  [ -n "${cupsd_dir:-}" ] && bash "$root/scripts/cupsd-test.sh" stop "$cupsd_dir"
  [ -n "${xvfb_dir:-}" ] && bash "$root/scripts/xvfb-test.sh" stop "$xvfb_dir"
  [ -n "${pg_dir:-}" ] && bash "$root/scripts/pgsql-test.sh" stop "$pg_dir"
  return 0
}
trap cleanup EXIT

cd "${BUILD_DIR:-build}"
ctest --output-on-failure -j"${JOBS:-$(nproc)}" --timeout 300

# Once more with each test executable in one process, its tests shuffled: state one test
# leaves behind shows up. The seed is fixed so a failure replays (VELTRANE_SHUFFLE_SEED).
# The window tests take the test display as under ctest.
seed=${VELTRANE_SHUFFLE_SEED:-2}
echo "test.sh: shuffled pass (seed $seed)"
cd tests
find . -maxdepth 1 -type f -executable -name 'tests_*' | sort | xargs -P "${JOBS:-$(nproc)}" -I{} sh -c \
  'case {} in *tests_gui) export VELTRANE_TEST_USE_DISPLAY=1;; esac; TZ=UTC ./{} --gtest_shuffle --gtest_random_seed='"$seed"' > {}.shuffled.log 2>&1 || { echo "test.sh: {} failed shuffled (seed '"$seed"'):"; grep -E "^\[  FAILED|Failure" {}.shuffled.log | head -20; exit 1; }'

# The storage, drawing and barcode libraries' tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (own build folder).
cd "$root"
bash scripts/test-sanitize.sh
