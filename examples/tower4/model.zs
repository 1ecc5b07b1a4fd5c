# The four-storey example: the project is created and saved by the model library; the
# pre-processing data in analysis/ numbers its members by their places in the model (README.md).
# Written by gen_tower4.py.
msg 8 "@PROJECT@/tower4.zav" kind=zav
expect transcript "log" "project created: @PROJECT@/tower4"
combo ID_Floors 1
answer value "b=300 h=600"
answer point 0 0
answer point 6000 0
answer point 6000 0
answer point 12000 0
answer point 12000 0
answer point 18000 0
answer point 0 6000
answer point 6000 6000
answer point 6000 6000
answer point 12000 6000
answer point 12000 6000
answer point 18000 6000
answer point 0 12000
answer point 6000 12000
answer point 6000 12000
answer point 12000 12000
answer point 12000 12000
answer point 18000 12000
answer point 0 0
answer point 0 6000
answer point 6000 0
answer point 6000 6000
answer point 6000 6000
answer point 6000 9000
answer point 6000 9000
answer point 6000 12000
answer point 12000 0
answer point 12000 6000
answer point 12000 6000
answer point 12000 12000
answer point 18000 6000
answer point 18000 12000
answer point 0 9000
answer point 6000 9000
answer point 18000 12000
answer point 20000 12000
answer key esc
run zav_Beam_line2p
answer point 0 6000
answer point 0 12000
answer point 18000 0
answer point 18000 6000
answer key esc
run zav_line2p
answer value "t=200"
answer pick grid@0,7500
answer pick grid@0,10500
answer pick grid@18000,3000
answer key esc
run zav_arrange_wall
answer value "b=500 h=500"
answer pick node@0,0
answer pick node@6000,0
answer pick node@12000,0
answer pick node@18000,0
answer pick node@0,6000
answer pick node@6000,6000
answer pick node@12000,6000
answer pick node@18000,6000
answer pick node@0,12000
answer pick node@6000,12000
answer pick node@12000,12000
answer pick node@18000,12000
answer key esc
run zav_arrange_column
run zav_formslab
# The further standard storeys, each a copy of the one before ("全部复制" from the storey box's add
# item).
answer dialog "click 1003; ok"
combo ID_Floors 2
answer dialog "click 1003; ok"
combo ID_Floors 3
# Storey assembly ("楼层组装"): the natural storeys on their standard storeys and heights, so that
# the model lists the storeys the design run reads through the model library (zavRedlyr).
answer dialog "choose 1333 1; choose 1312 1; type 1123 4200; click 1125; choose 1333 2; choose 1312 2; type 1123 3300; click 1125; choose 1333 3; choose 1312 1; type 1123 3300; click 1125; click 1355; ok"
run layerbuild
answer msgbox yes
msg 18
expect transcript "log" "project saved: @PROJECT@/tower4.zav"
