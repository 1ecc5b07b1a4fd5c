# After another module handed a member group to the saved project: the group is there when the
# project is opened again, and it stays through a save of this run.
msg 7 "frame.zav" kind=zav
expect transcript "log" "project opened: frame"
combo ID_Floors 2
save
expect transcript "log" "project saved: frame.zav"
dump model
