# A grid line 12 m long carrying a beam, a wall with a window, a cantilever slab and a line load
# (the last two from the test plug-in: no placement command places them yet) is cut in the
# middle by a crossing beam line: both pieces carry a beam and a wall, the window and the
# cantilever slab stay on the piece that holds them, the line load is shared by length.
msg 8 "p.zav" kind=zav
combo ID_Floors 1

answer value "b=250 h=500"
answer point 0 0
answer point 12000 0
answer key esc
run zav_Beam_line2p

answer value "t=200"
answer pick grid@3000,0
answer key esc
run zav_arrange_wall

answer value "w=1200 h=1500 ec=8000 ez=900"
answer pick grid@3000,0
answer key esc
run zav_arrange_window

msg 9101 "3000,0"
expect transcript "fixture" "cantilever slab, line load"
dump model

answer value "b=250 h=500"
answer point 6000 -3000
answer point 6000 3000
answer key esc
run zav_Beam_line2p
dump model
