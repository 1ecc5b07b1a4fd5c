# Display switches change no model: the whole building needs an assembly; the drawing variant
# switched twice; the saved model stays saved.
msg 8 "p.zav" kind=zav
combo ID_Floors 1
answer value "b=250 h=500"
answer point 0 0
answer point 6000 0
answer key esc
run zav_Beam_line2p
answer msgbox ok
run zav_layers
expect msgbox "请进行楼层组装"
answer dialog "choose 1312 2; type 1123 3300; click 1125; click 1355; ok"
run layerbuild
save
dump model
run zav_switch_linestate
run zav_switch_linestate
run zav_layers
dump model
