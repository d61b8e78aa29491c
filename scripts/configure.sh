# How the scripts configure a build folder (sourced, not run): with Ninja where it is installed, which
# schedules a build with less overhead than make; a folder already configured keeps its generator.
#   zeldu_configure <build folder> [cmake arguments ...]
zeldu_configure() {
  local build="$1"
  shift
  local generator=()
  if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
  cmake -S . -B "$build" "${generator[@]}" "$@"
}

# The main build in build/, configured alike by scripts/run.sh and scripts/test.sh: whichever runs
# second finds the first one's build and rebuilds nothing.
#   zeldu_configure_main
zeldu_configure_main() {
  zeldu_configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELDU_LINE_TABLES=ON -DZELDU_WARNINGS_AS_ERRORS=ON
}

# Runs a step and reports on standard error the wall and CPU time it took (its children included), so a
# run's log shows what each step costs.
#   zeldu_timed <step name> <command> [arguments ...]
zeldu_timed() {
  local TIMEFORMAT="== $1: %0R s wall, %0U s user + %0S s system CPU"
  shift
  time "$@"
}
