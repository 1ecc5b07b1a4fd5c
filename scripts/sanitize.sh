#!/usr/bin/env bash
# The test suite built with address and undefined-behaviour checks (g++), run with ctest.
# The build goes to build-sanitize/ (ZAV_SANITIZE_BUILD_DIR changes it). Extra arguments go to ctest.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZAV_SANITIZE_BUILD_DIR:-$here/build-sanitize}
"$here/scripts/setup.sh" --deps-only
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAV_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
# Process-wide registries live as long as the process: leaks are not what this run looks for.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build"
ctest --output-on-failure --timeout 600 -j "$(nproc)" "$@"
