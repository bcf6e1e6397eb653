# Names the failed tests of ctest's log (Testing/Temporary/LastTest.log): for each failed ctest
# test, gtest's list of failed tests, or the test it was running when it ended (crash, limit).
/^[0-9]+\/[0-9]+ Test: / { name = $3; run = ""; failed = ""; next }
/^\[ RUN      \] / { run = $4; next }
/^\[       OK \] / || /^\[  FAILED  \] [^ ]+ \(/ { run = ""; next }
/^\[  FAILED  \] / && !/ listed below:/ { failed = failed "  " substr($0, 14) "\n"; next }
/^Test Fail/ {
  if (failed == "")
    failed = run != "" ? "  " run " (did not finish)\n" : "  (see its output above)\n"
  printf "test.sh: %s failed:\n%s", name, failed
}
