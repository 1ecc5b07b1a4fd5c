#!/bin/sh
# Builds the project of the four-storey example, copies what the outside modules wrote into it and
# runs the design. usage: run-design.sh ZAVS_BINARY [WORK_FOLDER|""]
# Without a work folder a temporary one is made and removed at the end.
set -e
ZAVS=$1
WORK=$2
KEEP=1
if [ -z "$WORK" ]; then
  WORK=$(mktemp -d /tmp/zavs-tower4-XXXXXX)
  KEEP=0
fi
HERE=$(cd "$(dirname "$0")" && pwd)
PROJECT=$WORK/project
mkdir -p "$PROJECT" "$WORK/config"
cp "$HERE/dsnctrl.ini" "$WORK/config/dsnctrl.ini"
sed "s|@PROJECT@|$PROJECT|g" "$HERE/model.zs" > "$WORK/model.zs"
sed "s|@PROJECT@|$PROJECT|g" "$HERE/design.zs" > "$WORK/design.zs"
"$ZAVS" --quiet --appdata "$WORK/config" "$WORK/model.zs"
cp "$HERE"/analysis/* "$PROJECT/"
# The example's parameters (params.json) over the saved defaults.
python3 - "$PROJECT/tower4.spara.json" "$HERE/params.json" <<'PY'
import json, sys
path = sys.argv[1]
data = json.load(open(path, encoding="utf-8"))
values = {int(k): v for k, v in json.load(open(sys.argv[2], encoding="utf-8")).items()}
for item in data["parameters"]:
    if item["number"] in values:
        item["value"] = values[item["number"]]
json.dump(data, open(path, "w", encoding="utf-8"), ensure_ascii=False, indent=1)
PY
"$ZAVS" --appdata "$WORK/config" "$WORK/design.zs"
LOG="$PROJECT/中间数据/dsnlog.log"
# Every storey of the run is a natural storey of the model (its standard storey read through zavRedlyr).
if grep -q "not in the model's storey table" "$LOG"; then
  echo "storey missing from the model"
  [ "$KEEP" = 1 ] || rm -rf "$WORK"
  exit 1
fi
echo "tower4: design run done, log $LOG"
[ "$KEEP" = 1 ] || rm -rf "$WORK"
