#!/usr/bin/env bash
# Installs what is missing, builds, and lets zavs run the bundled example script.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZAV_BUILD_DIR:-$here/build}
"$here/scripts/setup.sh"
exec "$build/bin/zavs" "$here/examples/example.zs"
