#!/usr/bin/env bash
# Builds what the suite needs with AddressSanitizer and UBSan and runs the suite under them.
#   bash scripts/sanitize.sh [gcc|clang]     (default gcc; CI runs it after the normal suite)
# Leaks inside system libraries are suppressed by tests/sanitizers/lsan.supp; any other leak, memory
# error or undefined behaviour fails the test program it happens in (here each test program runs all its
# cases in one process; the failure's report names the case).
# The clang build is also the fuzz build (libFuzzer's coverage in every library and the fuzz targets
# beside the tests), so scripts/fuzz.sh afterwards builds nothing more. Each step's wall and CPU time
# goes to standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitizer-env.sh
source scripts/configure.sh
compiler="${1:-gcc}"
case "$compiler" in
  gcc) options=(-DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++) ;;
  clang) options=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZELDU_FUZZ=ON) ;;
  *) echo "usage: $0 [gcc|clang]" >&2; exit 2 ;;
esac
build="build-sanitize-$compiler"
zeldu_timed "sanitizer configure ($compiler)" zeldu_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELDU_SANITIZE=ON -DZELDU_LINE_TABLES=ON -DZELDU_TEST_EACH_CASE=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DZELDU_WARNINGS_AS_ERRORS=ON \
  "${options[@]}"
zeldu_timed "sanitizer build ($compiler)" cmake --build "$build" -j"$(nproc)"
zeldu_timed "sanitizer suite ($compiler)" ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 900
