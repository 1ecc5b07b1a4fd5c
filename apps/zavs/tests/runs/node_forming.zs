# Two crossing lines drawn in the axis module stay pending; "zav_formnode" run by a script with
# the parameter 1 forms nothing, with 0 (the whole building) it forms them, cut at the crossing.
msg 8 "p.zav" kind=zav
combo ID_Floors 1
ribbon IDModule_Axis
answer point 0 0
answer point 6000 0
answer key esc
run zav_line2p
answer point 3000 -3000
answer point 3000 3000
answer key esc
run zav_line2p
param -scope 1
runscript zav_formnode
dump model
param -scope 0
runscript zav_formnode
dump model
run zav_edit_move_module_space
