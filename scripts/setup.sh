#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root) when it is missing, then configures and builds.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZAV_BUILD_DIR:-$here/build}

packages=(cmake g++ make pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev libjsoncpp-dev libtinyxml-dev
          librapidxml-dev libsqlite3-dev libboost-dev libcairo2-dev libpango1.0-dev fonts-wqy-microhei python3)
"$here/scripts/install-packages.sh" "${packages[@]}"

[ "${1:-}" = "--deps-only" ] && exit 0

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
