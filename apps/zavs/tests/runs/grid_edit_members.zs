# A frame of two bays (grid lines x = 0, 6000, 12000 and y = 0, 6000) with beams, columns at
# every node and a wall with a window on the line x = 12000. Three edits, each dumped and undone:
# the line x = 12000 moved 3000 to the right with its nodes (the lines y = 0 and 6000 keep the
# old nodes, the moved line ends at two new ones, its columns go with it); the same line with the
# two lines that end at its nodes (those nodes move themselves; the two lines move whole and
# leave the nodes at x = 6000 to the line there); the line x = 6000
# copied to x = 3000 and to x = 18000 with its nodes in one command (at x = 3000 the lines
# y = 0 and 6000 are cut; both copies and their columns are new).
msg 8 "e.zav" kind=zav
combo ID_Floors 1
answer value "b=250 h=500"
answer point 0 0
answer point 12000 0
answer point 0 6000
answer point 12000 6000
answer point 0 0
answer point 0 6000
answer point 6000 0
answer point 6000 6000
answer point 12000 0
answer point 12000 6000
answer key esc
run zav_Beam_line2p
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
answer pick grid@12000,3000
answer key esc
run zav_arrange_wall
answer value "w=1200 h=1500 ec=0 ez=900"
answer pick grid@12000,3000
answer key esc
run zav_arrange_window
dump model

answer pick grid@12000,3000
answer pick node@12000,0
answer pick node@12000,6000
answer key enter
answer point 0 0
answer point 3000 0
run zav_edit_move_module
dump model

undo
dump model

answer pick grid@12000,3000
answer pick grid@9000,0
answer pick grid@9000,6000
answer pick node@12000,0
answer pick node@12000,6000
answer key enter
answer point 0 0
answer point 3000 0
run zav_edit_move_module
dump model
undo

answer pick grid@6000,3000
answer pick node@6000,0
answer pick node@6000,6000
answer key enter
answer point 0 0
answer point -3000 0
answer point 12000 0
answer key esc
run zav_edit_copy_module
dump model
# One undo step per placement.
undo
undo
dump model
