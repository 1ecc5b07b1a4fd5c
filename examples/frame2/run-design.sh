#!/bin/sh
# Builds the frame's project, copies what the outside modules wrote into it and runs the design.
# usage: run-design.sh ZAVS_BINARY [WORK_FOLDER|""] [--lang N]
# Without a work folder a temporary one is made and removed at the end. SCRIPT names the script
# to run instead of design.zs (run-calc.sh runs calc.zs).
set -e
ZAVS=$1
WORK=$2
KEEP=1
if [ -z "$WORK" ]; then
  WORK=$(mktemp -d /tmp/zavs-frame2-XXXXXX)
  KEEP=0
fi
shift
[ $# -gt 0 ] && shift
HERE=$(cd "$(dirname "$0")" && pwd)
PROJECT=$WORK/project
mkdir -p "$PROJECT" "$WORK/config"
cp "$HERE/dsnctrl.ini" "$WORK/config/dsnctrl.ini"
sed "s|@PROJECT@|$PROJECT|g" "$HERE/model.zs" > "$WORK/model.zs"
sed "s|@PROJECT@|$PROJECT|g" "$HERE/${SCRIPT:-design.zs}" > "$WORK/design.zs"
# With the host in English the process window shows the English rows of "Language/dsnLang.txt".
if [ "$1" = "--lang" ] && [ "$2" = "1" ]; then
  sed -i -e 's|数据准备\.\.\.|Data preparation...|' -e 's|zh_CN|en_US|' "$WORK/design.zs"
fi
"$ZAVS" --quiet --appdata "$WORK/config" "$WORK/model.zs"
cp "$HERE"/analysis/* "$PROJECT/"
# The parameters of the example (intensity 7 degrees 0.10 g, site class II, not a portal frame)
# over the saved defaults.
python3 - "$PROJECT/frame2.spara.json" <<'PY'
import json, sys
path = sys.argv[1]
data = json.load(open(path, encoding="utf-8"))
values = {302: 30202, 303: 30302, 746: 0}
for item in data["parameters"]:
    if item["number"] in values:
        item["value"] = values[item["number"]]
json.dump(data, open(path, "w", encoding="utf-8"), ensure_ascii=False, indent=1)
PY
"$ZAVS" --appdata "$WORK/config" "$@" "$WORK/design.zs"
LOG="$PROJECT/中间数据/dsnlog.log"
head -c 3 "$LOG" | od -An -tx1 | grep -q "ef bb bf" || { echo "run log without byte-order mark"; exit 1; }
tail -n 1 "$LOG" | grep -q "log输出结束" || { echo "run log not closed"; exit 1; }
# Every storey of the run is a natural storey of the model (read through zavRedlyr).
if grep -q "not in the model's storey table" "$LOG"; then echo "storey missing from the model"; exit 1; fi
echo "frame2: design run done, log $LOG"
[ "$KEEP" = 1 ] || rm -rf "$WORK"
