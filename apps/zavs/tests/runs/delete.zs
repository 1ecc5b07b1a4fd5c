# Deletion on a 3 x 2-bay frame (6000 x 4000 mm bays): columns, a wall with a window, dead and
# live loads on the front beams, a column load. In the spatial module (the ribbon of a new
# project) the storey's column and the dead and live loads on a storey beam are kept; in the
# modelling module a window over two front beams takes the beams, their loads and what else lies
# wholly inside (grid lines, columns; nodes stay: their removal is not built), and undo brings
# them back; each kind-specific command takes only its kind. The frame is then assembled into
# three storeys, saved and read back by delete_reopen.zs.
msg 8 "delete.zav" kind=zav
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
answer value "b=500 h=500"
answer pick node@0,0
answer pick node@6000,0
answer pick node@12000,0
answer pick node@18000,0
answer key esc
run zav_arrange_column
answer value "t=200"
answer pick grid@9000,8000
answer pick grid@15000,8000
answer key esc
run zav_arrange_wall
answer value "w=1000 h=1500"
answer pick grid@9000,8000
answer pick grid@15000,8000
answer key esc
run zav_arrange_window
answer value "shape=1 p1=5"
answer pick beam@3000,0
answer pick beam@9000,0
answer pick beam@15000,0
answer key esc
run zav_arrange_load_beam_dead
answer value "shape=1 p1=2"
answer pick beam@3000,0
answer pick beam@9000,0
answer pick beam@15000,0
answer key esc
run zav_arrange_load_beam_live
answer value "shape=1 p1=100"
answer pick column@18000,0
answer key esc
run zav_arrange_load_column_dead_x
dump model

# The spatial module keeps the storey's members and their dead and live loads.
answer pick column@0,0
answer pick load@3000,0
answer key right
run zav_delete
dump model

ribbon IDModule_Axis
answer pick window -300 -300 12300 300
answer key right
run zav_delete
expect transcript log "node removal: not available"
dump model
undo
dump model

# The kind-specific deletions: live loads only among the loads of a beam; an opening; a wall with
# the opening on its line; a column with its load; a beam with its dead load.
answer pick load@15000,0
answer key right
run zav_delete_liveload
answer pick window@15000,8000
answer key right
run zav_delete_Window
answer pick wall@9000,8000
answer key right
run zav_delete_wall
answer pick column@18000,0
answer key right
run zav_delete_column
answer pick beam@15000,0
answer key right
run zav_delete_beam
dump model

answer dialog "choose 1312 3; type 1123 3000; click 1125; click 1355; ok"
run layerbuild
save
dump model
