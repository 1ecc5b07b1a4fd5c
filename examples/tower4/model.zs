# The four-storey example: the project is created and saved by the model library. The model
# library's member commands are not built yet, so the building itself is the one that analysis/
# describes (README.md). Written by gen_tower4.py.
msg 8 "@PROJECT@/tower4.zav" kind=zav
expect transcript "log" "project created: @PROJECT@/tower4"
combo ID_Floors 1
# The further standard storeys ("只复制网格" from the storey box's add item).
answer dialog "click 1005; ok"
combo ID_Floors 2
answer dialog "click 1005; ok"
combo ID_Floors 3
# Storey assembly ("楼层组装"): the natural storeys on their standard storeys and heights, so that
# the model lists the storeys the design run reads through the model library (zavRedlyr).
answer dialog "choose 1333 1; choose 1312 1; type 1123 4200; click 1125; choose 1333 2; choose 1312 2; type 1123 3300; click 1125; choose 1333 3; choose 1312 1; type 1123 3300; click 1125; click 1355; ok"
run layerbuild
answer msgbox yes
msg 18
expect transcript "log" "project saved: @PROJECT@/tower4.zav"
