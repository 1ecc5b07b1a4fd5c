# The project every wrong-number run starts from: a one-bay frame of beams with a wall on its
# front line and two storeys assembled, saved.
msg 8 "p.zav" kind=zav
combo ID_Floors 1
answer value "b=250 h=500"
answer point 0 0
answer point 6000 0
answer point 6000 0
answer point 6000 5000
answer key esc
run zav_Beam_line2p
answer value "t=200"
answer pick grid@3000,0
answer key esc
run zav_arrange_wall
answer dialog "choose 1312 2; type 1123 3300; click 1125; click 1355; ok"
run layerbuild
save
expect transcript "log" "project saved: p.zav"
dump model
