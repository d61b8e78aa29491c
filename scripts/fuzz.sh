#!/usr/bin/env bash
# Builds every fuzz target (tests/fuzz/*_fuzz.cpp) with libFuzzer under clang, with ASan and UBSan,
# and runs each for a bounded time from its seed corpus (tests/fuzz/corpus/<name>/), with the
# dictionary its source names on a line "// fuzz-dict: <file in tests/fuzz>", when it names one.
#   FUZZ_SECONDS=25 bash scripts/fuzz.sh [name ...]     (default: every target, 25 s each)
# The targets live in the clang sanitizer build (build-sanitize-clang, see scripts/sanitize.sh): after
# that script this one builds nothing. A finding fails the run; its input is kept as
# build-sanitize-clang/artifacts/<name>-crash-* (replay it with build-sanitize-clang/bin/<name>_fuzz
# <file>). Inputs that reached new code stay in build-sanitize-clang/corpus/<name>.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitizer-env.sh
source scripts/configure.sh
seconds="${FUZZ_SECONDS:-25}"
build=build-sanitize-clang
zeldu_timed "fuzz configure" zeldu_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELDU_SANITIZE=ON \
  -DZELDU_LINE_TABLES=ON -DZELDU_TEST_EACH_CASE=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZELDU_FUZZ=ON -DZELDU_WARNINGS_AS_ERRORS=ON
zeldu_timed "fuzz build" cmake --build "$build" -j"$(nproc)" --target zeldu_fuzz_targets

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for source in tests/fuzz/*_fuzz.cpp; do
    target="$(basename "$source" .cpp)"
    names+=("${target%_fuzz}")
  done
fi
mkdir -p "$build/artifacts"
failed=()
run_targets() {
  for name in "${names[@]}"; do
    mkdir -p "$build/corpus/$name"
    seeds=()
    if [ -d "tests/fuzz/corpus/$name" ]; then seeds+=("tests/fuzz/corpus/$name"); fi
    dictionary=()
    named="$(sed -n 's|^// fuzz-dict:[[:space:]]*||p' "tests/fuzz/${name}_fuzz.cpp")"
    if [ -n "$named" ]; then dictionary+=("-dict=tests/fuzz/$named"); fi
    echo "== $name: ${seconds} s"
    if ! "$build/bin/${name}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" "${dictionary[@]}" \
        "$build/corpus/$name" "${seeds[@]}"; then
      failed+=("$name")
    fi
  done
}
zeldu_timed "fuzzing" run_targets
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets with findings: ${failed[*]}" >&2
  exit 1
fi
echo "every fuzz target ran ${seconds} s clean: ${names[*]}"
