# Opens the project p.zav of records_frame.zs (written by this build or an earlier one), dumps
# it and saves it again.
msg 7 "p.zav" kind=zav
expect transcript "log" "project opened: p"
dump model
save
expect transcript "log" "project saved: p.zav"
