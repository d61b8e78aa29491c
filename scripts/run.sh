#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds, and runs the main job on the embedded
# default database (created with demo data on first use).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
mkdir -p var
if [ -x build/bin/hostsim ]; then
  exec build/bin/hostsim --database var/zeldu.db "$@"
fi
exec build/bin/oraclesql --database var/zeldu.db --demo "$@"
