#!/usr/bin/env bash
# The README's two commands share build/: scripts/run.sh must configure it exactly as scripts/test.sh
# does, or the second command reconfigures and rebuilds everything the first one built. Both scripts run
# in a copy of the tree where cmake and ctest are stand-ins that write down how they were called, and
# the packages and the host do nothing.
set -uo pipefail
scripts="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/stubs" "$tree/build/bin"
cp -r "$scripts" "$tree/scripts"
printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/install-deps.sh"
printf '#!/bin/sh\nexit 0\n' >"$tree/build/bin/hostsim"
chmod +x "$tree/build/bin/hostsim"
for tool in cmake ctest; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$tree" >"$tree/stubs/$tool"
  chmod +x "$tree/stubs/$tool"
done
cd "$tree"
configured_by() {
  rm -f calls
  if ! PATH="$tree/stubs:$PATH" bash "$@" >/dev/null 2>&1; then
    echo "$* failed" >&2
    exit 1
  fi
  grep '^cmake -S \. -B build ' calls
}
by_run="$(configured_by scripts/run.sh)"
by_test="$(configured_by scripts/test.sh --quick)"
if [ -z "$by_run" ] || [ "$by_run" != "$by_test" ]; then
  printf 'build/ configured differently:\n  run.sh:  %s\n  test.sh: %s\n' "$by_run" "$by_test" >&2
  exit 1
fi
echo "run.sh and test.sh configure build/ alike: $by_run"
