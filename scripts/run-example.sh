#!/usr/bin/env bash
# Installs what is missing, builds, and lets zavs run the bundled example script in a new
# temporary folder (the example's project is written there; the folder is printed at the end).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZAV_BUILD_DIR:-$here/build}
"$here/scripts/setup.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/zavs-example.XXXXXX")
cd "$work"
status=0
"$build/bin/zavs" "$here/examples/example.zs" || status=$?
# The design example: the four-storey building designed from its outside results.
sh "$here/examples/tower4/run-design.sh" "$build/bin/zavs" "$work/tower4" || status=$?
echo "example folder: $work"
exit $status
