# Member loads on a 3 x 2-bay frame (6000 x 4000 mm bays), three storeys, with columns at four
# nodes and a wall with a window on the back line: every member-load command with mode=add and
# mode=replace, the concentrated-load step, a definition chosen by its ID, undo of the last pass;
# the loads listed under their members. The saved project is reopened by loads_reopen.zs.
msg 8 "loads.zav" kind=zav
combo ID_Floors 1
answer value "b=250 h=500"
answer point 0 0
answer point 18000 0
answer point 0 4000
answer point 18000 4000
answer point 0 8000
answer point 18000 8000
answer point 0 0
answer point 0 8000
answer point 6000 0
answer point 6000 8000
answer point 12000 0
answer point 12000 8000
answer point 18000 0
answer point 18000 8000
answer key esc
run zav_Beam_line2p
answer dialog "choose 1312 3; type 1123 3000; click 1125; click 1355; ok"
run layerbuild
answer value "b=500 h=500"
answer pick node@0,0
answer pick node@6000,0
answer pick node@12000,0
answer pick node@18000,0
answer key esc
run zav_arrange_column
answer value "t=200"
answer pick grid@9000,8000
answer key esc
run zav_arrange_wall
answer value "w=1000 h=1500"
answer pick grid@9000,8000
answer key esc
run zav_arrange_window

# Beam dead loads 5 and 3 kN/m added on the first front beam, then 7 kN/m replacing both on the
# second one's neighbour; a definition typed between picks.
answer value "shape=1 p1=5 mode=add"
answer pick beam@3000,0
answer value "shape=1 p1=3"
answer pick beam@3000,0
answer pick beam@9000,0
answer key esc
run zav_arrange_load_beam_dead
answer value "shape=1 p1=7 mode=replace"
answer pick beam@9000,0
answer key esc
run zav_arrange_load_beam_dead
dump model

# Live point loads of 12 kN from 1.0 m, stepping 1.5 m: at 1.0, 2.5 and 4.0 m; a wall takes a
# beam load too.
answer value "shape=4 p1=12 p2=1 step=1.5"
answer pick beam@15000,0
answer pick beam@15000,0
answer pick beam@15000,0
answer key esc
run zav_arrange_load_beam_live
answer value "shape=1 p1=2"
answer pick wall@9000,8000
answer key esc
run zav_arrange_load_beam_live
dump model

# Column loads in x and y, dead and live; a replace only meets its own case.
answer value "shape=1 p1=100"
answer pick column@0,0
answer key esc
run zav_arrange_load_column_dead_x
answer value "shape=1 p1=80"
answer pick column@0,0
answer key esc
run zav_arrange_load_column_dead_y
answer value "shape=1 p1=40 mode=replace"
answer pick column@0,0
answer key esc
run zav_arrange_load_column_live_x
answer value "shape=1 p1=30"
answer pick column@6000,0
answer key esc
run zav_arrange_load_column_live_y
# Node loads, and loads on the window.
answer value "shape=1 p1=20"
answer pick node@6000,4000
answer key esc
run zav_arrange_load_node_dead
answer value "shape=1 p1=10 mode=add"
answer pick node@6000,4000
answer key esc
run zav_arrange_load_node_live
answer value "shape=1 p1=1.5"
answer pick window@9000,8000
answer key esc
run zav_arrange_load_window_dead
answer value "shape=1 p1=0.5"
answer pick window@9000,8000
answer key esc
run zav_arrange_load_window_live
# Secondary beams are not built: said once, nothing changes.
run zav_arrange_load_subbeam_dead
expect prompt "zav_arrange_load_subbeam_dead: secondary beams not available"
dump model

# The same definition again by its ID replaces the node's dead load; undone.
answer value "def=1089 mode=replace"
answer pick node@6000,4000
answer key esc
run zav_arrange_load_node_dead
dump model
undo
dump model

# Refused words: nothing is placed.
answer value "shape=1 p1=5 mode=over"
run zav_arrange_load_beam_dead
expect transcript error "mode=over: not one of add or replace"
answer value "def=99999"
run zav_arrange_load_beam_dead
expect transcript error "def=99999: no load definition with this ID"
answer value "def=1089"
run zav_arrange_load_beam_dead
expect transcript error "def=1089: not in the load list of this command"
answer value "p1=5"
run zav_arrange_load_beam_dead
expect transcript error "p1: a load's values need its shape (shape=N)"
save
dump model
