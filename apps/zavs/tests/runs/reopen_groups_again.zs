# Once more: the group read back from the save of the previous run.
msg 7 "frame.zav" kind=zav
expect transcript "log" "project opened: frame"
dump model
