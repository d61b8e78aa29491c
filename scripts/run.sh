#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine (installing only the packages that are missing, so a
# machine already set up runs it offline), builds, and runs the main job on the embedded default
# database (created with demo data on first use): the stand-in host opens the freight-closing window
# through the library's export, on the last day of the demo week. Without a screen the window is shown
# off screen and its picture saved in var/screenshots; the host says so. Extra arguments go to the
# freight command (--modal). It builds build/ as scripts/test.sh does, so that script rebuilds nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
bash scripts/install-deps.sh
zeldu_configure_main
cmake --build build -j"$(nproc)"
mkdir -p var
host=(build/bin/hostsim --database var/zeldu.db --today 07/03/2025)
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "${host[@]}" freight "$@"
fi
exec env QT_QPA_PLATFORM=offscreen "${host[@]}" --screenshot var/screenshots freight "$@"
