#!/usr/bin/env bash
# Checks the check of sources compiled alone (scripts/check-sources.py) on a small project:
# a source that needs another's include fails; a passing input once recorded is not compiled
# again; a header change makes its sources compile again, whatever the list says.
#   check_sources_test.sh SOURCE_DIR WORK_DIR
set -uo pipefail
src=$1
work=$2
rm -rf "$work" && mkdir -p "$work/tree"
cd "$work/tree"
fail() { echo "FAILED: $*" >&2; exit 1; }
cat > CMakeLists.txt <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(planted CXX)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
add_library(planted STATIC a.cpp b.cpp)
CMAKE
printf '#include <string>\nstd::string a() { return "a"; }\n' > a.cpp
printf '#include "b.h"\nint b() { return B_VALUE + int(std::string("b").size()); }\n' > b.cpp
printf '#define B_VALUE 1\n' > b.h
cmake -S . -B build -G Ninja >/dev/null || fail "configure"
check() { python3 "$src/scripts/check-sources.py" build -j 2 --verified verified.txt "$@"; }

out=$(check) && fail "b.cpp needs a.cpp's <string> and passed: $out"
grep -q "b.cpp does not compile on its own" <<<"$out" || fail "the failing source is not named: $out"

printf '#include "b.h"\n#include <string>\nint b() { return B_VALUE + int(std::string("b").size()); }\n' > b.cpp
rm -f build/check-sources.passed
out=$(check --record) || fail "the mended source fails: $out"
grep -q "2 compiled, 0 unchanged" <<<"$out" || fail "first check: $out"
rm -f build/check-sources.passed
out=$(check) || fail "second check: $out"
grep -q "0 compiled, 2 unchanged" <<<"$out" || fail "recorded inputs were compiled again: $out"

# The header that b.cpp includes now breaks it: its input changed, so it is compiled and fails.
printf '#define B_VALUE undeclared_name\n' > b.h
out=$(check) && fail "a changed header was taken as verified: $out"
grep -q "b.cpp does not compile on its own" <<<"$out" || fail "changed header: $out"
grep -q "1 compiled, 1 unchanged" <<<"$out" || fail "changed header count: $out"
echo "check_sources_test: passed"
