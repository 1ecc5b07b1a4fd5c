# The two-storey frame: the project is created and saved by the model library. The model
# library's member commands (columns, slabs and loads as members) are not built yet, so the frame
# itself is described by the analysis data in analysis/ (README.md).
msg 8 "@PROJECT@/frame2.zav" kind=zav
expect transcript "log" "project created: @PROJECT@/frame2"
# Storey assembly ("楼层组装"): standard storey 1 twice, 3.6 m high, so that the model lists the
# two natural storeys the design run reads through the model library (zavRedlyr).
combo ID_Floors 1
answer dialog "choose 1312 2; type 1123 3600; click 1125; click 1355; ok"
run layerbuild
# Closing asks to save the new model; yes saves it (the parameter set "frame2.spara.json" too).
answer msgbox yes
msg 18
expect transcript "log" "project saved: @PROJECT@/frame2.zav"
