#!/bin/sh
# The frame's analysis run (calc.zs) and its solver control file against combine.golden.dat.
# usage: run-calc.sh ZAVS_BINARY
set -e
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d /tmp/zavs-frame2-calc-XXXXXX)
SCRIPT=calc.zs sh "$HERE/run-design.sh" "$1" "$WORK" > "$WORK/run.txt" 2>&1 || { cat "$WORK/run.txt"; exit 1; }
cmp "$WORK/project/combine.dat" "$HERE/combine.golden.dat" || { echo "combine.dat differs from the golden file"; exit 1; }
echo "frame2: combine.dat as the golden file"
rm -rf "$WORK"
