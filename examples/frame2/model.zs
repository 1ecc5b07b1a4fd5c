# The two-storey frame: the project is created and saved by the model library. Standard storey 1
# holds the frame the analysis data describes (analysis/, README.md): the bay's four grid lines
# drawn as 300 x 600 beams from corner to corner, 500 x 500 columns at the corners in the same
# order, the slab formed. The pre-processing data names each beam and column by its position in
# these tables.
msg 8 "@PROJECT@/frame2.zav" kind=zav
expect transcript "log" "project created: @PROJECT@/frame2"
combo ID_Floors 1
answer value "b=300 h=600"
answer point 0 0
answer point 6000 0
answer point 6000 0
answer point 6000 6000
answer point 6000 6000
answer point 0 6000
answer point 0 6000
answer point 0 0
answer key esc
run zav_Beam_line2p
answer value "b=500 h=500"
answer pick node@0,0
answer pick node@6000,0
answer pick node@6000,6000
answer pick node@0,6000
answer key esc
run zav_arrange_column
run zav_formslab
# Storey assembly ("楼层组装"): standard storey 1 twice, 3.6 m high, so that the model lists the
# two natural storeys the design run reads through the model library (zavRedlyr).
answer dialog "choose 1312 2; type 1123 3600; click 1125; click 1355; ok"
run layerbuild
# Closing asks to save the new model; yes saves it (the parameter set "frame2.spara.json" too).
answer msgbox yes
msg 18
expect transcript "log" "project saved: @PROJECT@/frame2.zav"
