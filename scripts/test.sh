#!/usr/bin/env bash
# Installs what the build needs, builds everything and runs every test headless; then runs the suite
# again built with ASan and UBSan (clang, scripts/sanitize.sh) and every fuzz target for a bounded
# time from that same clang build (scripts/fuzz.sh). `--quick` stops after the normal suite. Both
# builds treat a compiler or linker warning as an error (ZELDU_WARNINGS_AS_ERRORS).
# Each step's wall and CPU time goes to standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
zeldu_timed "packages" bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
zeldu_timed "configure" zeldu_configure_main
zeldu_timed "build" cmake --build build -j"$(nproc)"
zeldu_timed "suite" ctest --test-dir build --output-on-failure -j"$(nproc)"
if [ "${1:-}" = "--quick" ]; then exit 0; fi
bash scripts/sanitize.sh clang
bash scripts/fuzz.sh
