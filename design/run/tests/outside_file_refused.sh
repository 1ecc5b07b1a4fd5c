#!/bin/sh
# A design run over an outside file that its module would not write (broken, nested too deep,
# a value of the wrong kind, a storey number the file cannot hold) is refused: zavs exits 1, not
# an abort, and an error entry names the file and its first wrong value. The project is the
# example frame (examples/frame2) with one of its analysis files replaced.
# usage: outside_file_refused.sh ZAVS FILE CONTENT EXPECTED
#   CONTENT is the file's text, or "deep" for a list nested 1,001 deep under "storeys".
set -u
ZAVS=$1
FILE=$2
CONTENT=$3
WANT=$4
WORK=$(mktemp -d "${TMPDIR:-/tmp}/zavs-refused-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
FRAME=$(cd "$(dirname "$0")/../../../examples/frame2" && pwd)
PROJECT=$WORK/project
mkdir -p "$PROJECT" "$WORK/config"
cp "$FRAME/dsnctrl.ini" "$WORK/config/dsnctrl.ini"
sed "s|@PROJECT@|$PROJECT|g" "$FRAME/model.zs" > "$WORK/model.zs"
"$ZAVS" --quiet --appdata "$WORK/config" "$WORK/model.zs" > "$WORK/model.txt" 2>&1 || { cat "$WORK/model.txt"; exit 1; }
cp "$FRAME"/analysis/* "$PROJECT/"
if [ "$CONTENT" = deep ]; then
  python3 -c "import sys; open(sys.argv[1], 'w').write('{\"storeys\": ' + '[' * 1001 + ']' * 1001 + '}')" "$PROJECT/$FILE"
else
  printf '%s' "$CONTENT" > "$PROJECT/$FILE"
fi
cat > "$WORK/design.zs" <<EOF
msg 7 "$PROJECT/frame2.zav" kind=zav
stub zavspre_analysis set-state 3000
run zavspre_analysis
run dsnCalculating_Design
EOF
"$ZAVS" --appdata "$WORK/config" "$WORK/design.zs" > "$WORK/out.txt" 2> "$WORK/err.txt"
rc=$?
if [ "$rc" != 1 ]; then
  echo "FAIL: the design run exited $rc, expected 1"
  tail -n 40 "$WORK/out.txt" "$WORK/err.txt"
  exit 1
fi
if ! grep -qF "error: cannot read $PROJECT/$FILE: $WANT" "$WORK/out.txt"; then
  echo "FAIL: no error entry \"cannot read $PROJECT/$FILE: $WANT\""
  grep -F "error:" "$WORK/out.txt"
  exit 1
fi
echo "ok: $FILE refused"
