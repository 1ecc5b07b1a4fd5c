# Draw, transform, form: a drawn segment is copied twice and a second one is moved; the edits
# act on the temporary curves, and the save forms them into grid lines (8 nodes, 7 grid lines).
msg 8 "t.zav" kind=zav
combo ID_Floors 1
answer point 0 0
answer point 6000 0
answer key esc
run zav_line2p
answer pick at 3000 0
answer key enter
answer point 0 0
answer point 0 3000
answer point 0 6000
answer key esc
run zav_edit_copy_module
answer point 0 -3000
answer point 0 9000
answer key esc
run zav_line2p
answer pick at 0 -1000
answer key enter
answer point 0 0
answer point 6000 0
run zav_edit_move_module
dump model
save
expect transcript "log" "project saved: t.zav"
dump model
