#!/usr/bin/env bash
# Runs each named command alone in a zavs process of its own, first without a project (no file
# may appear in the folder) and then on a new project without natural storeys; every run must
# end by itself with exit 0 or 1 (a refusal), never by a signal or a usage error.
# Usage: each_command_alone.sh ZAVS NAME...
set -u
zavs=$1
shift
top=$(mktemp -d "${TMPDIR:-/tmp}/zavs-each.XXXXXX")
trap 'rm -rf "$top"' EXIT
cd "$top" || exit 1
failed=0
for name in "$@"; do
  for way in none new; do
    rm -rf work && mkdir work && cd work || exit 1
    if [ "$way" = none ]; then
      printf 'run %s\n' "$name" > ../s.zs
    else
      printf 'msg 8 "p.zav" kind=zav\ncombo ID_Floors 1\nrun %s\n' "$name" > ../s.zs
    fi
    "$zavs" --quiet ../s.zs > ../out.txt 2>&1
    rc=$?
    if [ "$rc" != 0 ] && [ "$rc" != 1 ]; then
      echo "FAIL: $name ($way project) exited $rc"; cat ../out.txt; failed=1
    fi
    if [ "$way" = none ] && [ -n "$(ls -A)" ]; then
      echo "FAIL: $name without a project wrote: $(ls -A)"; failed=1
    fi
    cd .. || exit 1
  done
done
[ "$failed" = 0 ] && echo "ok: $# commands"
exit "$failed"
