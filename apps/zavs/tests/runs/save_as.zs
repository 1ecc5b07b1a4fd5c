# First run of save-as: a new project saved, then saved under another name.
msg 8 "p.zav" kind=zav
combo ID_Floors 1
save
answer file "q.zav"
run zav_saveas
expect transcript "log" "project saved as: q.zav"
# Save-as leaves the copy to be written again by the next save (module data state 0): save it.
save
expect transcript "log" "project saved: q.zav"
dump model
