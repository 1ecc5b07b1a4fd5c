#!/usr/bin/env bash
# Runs zavs several times, one process after the other, in a new temporary folder (removed at the
# end), so that what one run saved is what the next one reads. Steps, in order:
#   zavs:SCRIPT:RC      run zavs --quiet SCRIPT (relative to this folder unless it starts with /),
#                       expect exit code RC
#   sh:COMMAND          run a shell command in the project folder; it must succeed (the runs'
#                       outputs are ../logs/outN.txt, errN.txt, dumpN.txt)
#   same-dump           the last "dump model" of the last two zavs runs must be equal
# Usage: run_in_temp_folder.sh ZAVS STEP...
# ZAVS_OPTIONS, when set, goes before the script on every zavs command line (e.g. --lib lists).
set -u
zavs=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
top=$(mktemp -d "${TMPDIR:-/tmp}/zavs-runs.XXXXXX")
trap 'rm -rf "$top"' EXIT
# The runs' outputs go to logs/ (../logs from the project folder), the projects to work/.
mkdir "$top/work" "$top/logs"
logs=$top/logs
cd "$top/work" || exit 1
run=0
for step in "$@"; do
  case $step in
    zavs:*)
      rest=${step#zavs:}
      script=${rest%:*}
      want=${rest##*:}
      run=$((run + 1))
      case $script in /*) ;; *) script=$here/$script ;; esac
      # shellcheck disable=SC2086
      "$zavs" --quiet ${ZAVS_OPTIONS:-} "$script" > "$logs/out$run.txt" 2> "$logs/err$run.txt"
      got=$?
      if [ "$got" != "$want" ]; then
        echo "FAIL: $script exited $got, expected $want"
        cat "$logs/out$run.txt" "$logs/err$run.txt"
        exit 1
      fi
      # The last dump of the run: the lines after the last "--- model".
      awk '/^--- model$/ {buf=""; on=1; next} on {buf=buf $0 "\n"} END {printf "%s", buf}' "$logs/out$run.txt" > "$logs/dump$run.txt"
      ;;
    sh:*)
      if ! bash -c "${step#sh:}"; then
        echo "FAIL: ${step#sh:}"
        exit 1
      fi
      ;;
    same-dump)
      if ! diff -u "$logs/dump$((run - 1)).txt" "$logs/dump$run.txt"; then
        echo "FAIL: the model read back differs from the model saved"
        exit 1
      fi
      if [ ! -s "$logs/dump$run.txt" ] || grep -q '^no project' "$logs/dump$run.txt"; then
        echo "FAIL: no model in the dump"
        exit 1
      fi
      ;;
    *)
      echo "unknown step $step"
      exit 2
      ;;
  esac
done
echo "ok: $# steps"
