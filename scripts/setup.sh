#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root) when it is missing, then configures and builds.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZAV_BUILD_DIR:-$here/build}

packages=(cmake g++ make pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev libjsoncpp-dev libtinyxml-dev
          librapidxml-dev libsqlite3-dev libboost-dev libcairo2-dev libpango1.0-dev fonts-wqy-microhei python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi

[ "${1:-}" = "--deps-only" ] && exit 0

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
