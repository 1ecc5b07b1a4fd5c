# Three standard storeys (3300, 3300, 3000 mm), each assembled once, saved; then the project
# information file and the OBJ export (the whole building, then each storey of the storey box).
msg 8 "p.zav" kind=zav
combo ID_Floors 1
answer value "b=250 h=500"
answer point 0 0
answer point 6000 0
answer key esc
run zav_Beam_line2p
answer dialog "click 1003; ok"
combo ID_Floors 2
answer dialog "click 1003; ok"
combo ID_Floors 3
answer dialog "choose 1333 1; type 1123 3300; click 1125; choose 1333 2; type 1123 3300; click 1125; choose 1333 3; type 1123 3000; click 1125; click 1355; ok"
run layerbuild
combo ID_Floors 1
save
run zav_exportproinfo
answer file p.obj
run zav_exobjs
save
dump model
