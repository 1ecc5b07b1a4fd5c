#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour checks) and runs them.
#   scripts/fuzz.sh regress                 each target over its seed corpus once (CI, seconds)
#   scripts/fuzz.sh run SECONDS [NAME...]   each target (or the named ones) for SECONDS; new inputs
#                                           go to $build/corpus/NAME, findings to $build/findings/NAME
#   scripts/fuzz.sh list                    the targets
# The build goes to build-fuzz/ (ZAV_FUZZ_BUILD_DIR changes it).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZAV_FUZZ_BUILD_DIR:-$here/build-fuzz}
mode=${1:-regress}

"$here/scripts/setup.sh" --deps-only
"$here/scripts/install-packages.sh" clang libclang-rt-14-dev

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAV_FUZZ=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target zav_fuzz_all

targets=()
for f in "$build"/bin/*_fuzz; do targets+=("$(basename "$f" _fuzz)"); done
# Process-wide registries live as long as the process: leaks are not what these runs look for.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

case "$mode" in
  list)
    printf '%s\n' "${targets[@]}" ;;
  regress)
    failed=0; passed=0
    for t in "${targets[@]}"; do
      corpus="$here/fuzz/corpus/$t"
      [ -d "$corpus" ] || { echo "fuzz: $t has no corpus in fuzz/corpus/$t"; failed=$((failed + 1)); continue; }
      if (cd "$build" && "./bin/${t}_fuzz" -timeout=30 "$corpus"/* >"$build/regress-$t.log" 2>&1); then
        passed=$((passed + 1))
      else
        echo "fuzz: $t failed on its corpus:"; tail -40 "$build/regress-$t.log"; failed=$((failed + 1))
      fi
    done
    echo "fuzz: $passed passed, $failed failed"
    [ "$failed" -eq 0 ] ;;
  run)
    seconds=${2:?seconds}; shift 2
    [ $# -gt 0 ] && targets=("$@")
    for t in "${targets[@]}"; do
      mkdir -p "$build/corpus/$t" "$build/findings/$t"
      echo "fuzz: $t for $seconds s"
      (cd "$build/findings/$t" && "$build/bin/${t}_fuzz" -max_total_time="$seconds" -timeout=10 \
          -artifact_prefix="$build/findings/$t/" "$build/corpus/$t" "$here/fuzz/corpus/$t") || true
    done
    for t in "${targets[@]}"; do
      n=$(find "$build/findings/$t" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' -o -name 'leak-*' \) | wc -l)
      echo "fuzz: $t findings: $n"
    done ;;
  *)
    sed -n '2,7p' "$0"; exit 2 ;;
esac
