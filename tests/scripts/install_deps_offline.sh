#!/usr/bin/env bash
# On a machine already set up, install-deps.sh must finish without apt (and so without the network or
# sudo): apt-get and sudo are replaced by stand-ins that fail as apt fails offline and leave a mark.
set -uo pipefail
script="$1"
stubs="$(mktemp -d)"
trap 'rm -rf "$stubs"' EXIT
for tool in apt-get sudo; do
  printf '#!/bin/sh\ntouch "%s/called-%s"\nexit 100\n' "$stubs" "$tool" >"$stubs/$tool"
  chmod +x "$stubs/$tool"
done
PATH="$stubs:$PATH" bash "$script"
code=$?
if [ "$code" -ne 0 ]; then
  echo "install-deps.sh exited $code on a machine that has every package" >&2
  exit 1
fi
if ls "$stubs"/called-* >/dev/null 2>&1; then
  echo "install-deps.sh called $(ls "$stubs" | grep called- | sed 's/called-//' | tr '\n' ' ')" >&2
  exit 1
fi
echo "install-deps.sh: nothing missing, apt untouched"
