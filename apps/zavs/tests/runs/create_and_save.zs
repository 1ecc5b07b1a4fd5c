# First run: a new project, the user picks the first standard storey, saves, ends.
msg 8 "p.zav" kind=zav
expect transcript "log" "project created: p"
combo ID_Floors 1
expect transcript "log" "current standard storey: 1001"
save
expect transcript "log" "project saved: p.zav"
dump model
