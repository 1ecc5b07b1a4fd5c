# The model whose saved file and dump stay the same while the model's data structures change:
# a two-bay frame drawn as beams (sizes, offsets, end elevations, a turned one), columns, walls with a
# window, slabs, an arc beam, a grid line moved and the move undone, a line moved for good, a
# second standard storey copied from the first, and the building assembled from both.
msg 8 "p.zav" kind=zav
combo ID_Floors 1
answer value "b=250 h=500"
answer point 0 0
answer point 12000 0
answer point 0 6000
answer point 12000 6000
answer point 0 0
answer point 0 6000
answer point 12000 0
answer point 12000 6000
answer key esc
run zav_Beam_line2p
answer value "b=200 h=400 ea=50 ez1=-100 ez2=-300"
answer point 6000 0
answer point 6000 6000
answer key esc
run zav_Beam_line2p
answer value "b=400 h=400 ag=30"
answer point 0 6000
answer point 0 10000
answer key esc
run zav_Beam_line2p
answer value "b=300 h=600"
answer point 0 10000
answer point 6000 12000
answer point 12000 6000
run zav_Beam_arc3p
answer value "b=500 h=500"
answer pick node@0,0
answer pick node@6000,0
answer pick node@12000,0
answer pick node@0,6000
answer pick node@6000,6000
answer pick node@12000,6000
answer key esc
run zav_arrange_column
answer value "t=200"
answer pick grid@3000,0
answer pick grid@12000,3000
answer key esc
run zav_arrange_wall
answer value "w=1200 h=1500 ec=0 ez=900"
answer pick grid@3000,0
answer key esc
run zav_arrange_window
run zav_formslab
answer pick grid@9000,6000
answer key enter
answer point 0 0
answer point 0 1000
run zav_edit_move_module
undo
answer pick grid@0,8000
answer key enter
answer point 0 0
answer point -500 0
run zav_edit_move_module
answer dialog "click 1003; ok"
combo ID_Floors 2
answer dialog "choose 1333 1; choose 1312 2; type 1123 3300; click 1125; choose 1333 2; type 1123 3000; click 1125; click 1355; ok"
run layerbuild
combo ID_Floors 1
save
expect transcript "log" "project saved: p.zav"
dump model
