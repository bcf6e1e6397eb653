# Names the failed tests of ctest's log (Testing/Temporary/LastTest.log): for each failed ctest
# test, gtest's list of failed tests with the first lines of each failure message, or the test it
# was running when it ended (crash, limit).
/^[0-9]+\/[0-9]+ Test: / { name = $3; run = ""; failed = ""; why = ""; keep = 0; next }
/^\[ RUN      \] / { run = $4; why = ""; keep = 0; next }
/: Failure$/ { keep = 8; why = why "      " $0 "\n"; next }
/^\[       OK \] / || /^\[  FAILED  \] [^ ]+ \(/ {
  if ($0 ~ /^\[  FAILED  \]/)
    failed = failed "  " $4 "\n" why
  run = ""; why = ""; keep = 0; next
}
/^\[  FAILED  \] / { keep = 0; next }
/^Test Fail/ {
  if (failed == "")
    failed = run != "" ? "  " run " (did not finish)\n" why : "  (see its output above)\n"
  printf "test.sh: %s failed:\n%s", name, failed
  keep = 0; next
}
keep > 0 { keep--; why = why "      " $0 "\n"; next }
