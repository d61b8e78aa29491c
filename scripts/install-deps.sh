#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need (Ninja and lld, which the
# scripts build and link with; clang, its sanitizer runtimes and libFuzzer, and llvm's symbolizer for
# the sanitizer and fuzz runs). Only what is missing is installed: once everything is there, the
# script touches neither apt nor the network, so the project builds and runs offline.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build lld pkg-config git ca-certificates
  qt6-base-dev qt6-base-dev-tools libqt6sql6 libgl-dev
  libsqlite3-dev sqlite3
  libcurl4-openssl-dev libssl-dev openssl zlib1g-dev
  nlohmann-json3-dev libcpp-httplib-dev
  libqrencode-dev libxlsxwriter-dev libgsf-1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  zbar-tools poppler-utils fonts-dejavu-core fonts-liberation2
  clang-format clang libclang-rt-14-dev llvm
)
installed="$(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null | grep ' install ok installed$' || true)"
missing=()
for package in "${PACKAGES[@]}"; do
  grep -q "^$package " <<<"$installed" || missing+=("$package")
done
if [ "${#missing[@]}" -eq 0 ]; then exit 0; fi
echo "Pacotes a instalar: ${missing[*]}" >&2
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
