#!/usr/bin/env bash
# Builds what the suite needs with AddressSanitizer and UBSan and runs the suite under them.
#   bash scripts/sanitize.sh [gcc|clang]     (default gcc; CI runs it after the normal suite)
# Leaks inside system libraries are suppressed by tests/sanitizers/lsan.supp; any other leak, memory
# error or undefined behaviour fails the test it happens in.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitizer-env.sh
compiler="${1:-gcc}"
case "$compiler" in
  gcc) cc=gcc cxx=g++ ;;
  clang) cc=clang cxx=clang++ ;;
  *) echo "usage: $0 [gcc|clang]" >&2; exit 2 ;;
esac
build="build-sanitize-$compiler"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELDU_SANITIZE=ON \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 900
