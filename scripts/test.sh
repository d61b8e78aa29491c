#!/usr/bin/env bash
# Installs what the build needs, builds everything and runs every test headless; then runs the suite
# again built with ASan and UBSan (clang, scripts/sanitize.sh) and every fuzz target for a bounded
# time (scripts/fuzz.sh). `--quick` stops after the normal suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
if [ "${1:-}" = "--quick" ]; then exit 0; fi
bash scripts/sanitize.sh clang
bash scripts/fuzz.sh
