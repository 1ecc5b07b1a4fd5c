# The assembly commands wait for the assembly itself: each says so where it would start; the
# project assembly still saves and backs up first; without saved schemes the automatic one says so.
msg 8 "p.zav" kind=zav
combo ID_Floors 1
save
run zav_assemproject
expect transcript "log" "project saved: p.zav"
expect transcript "log" "assembly of storeys and projects: not available"
run zav_assemfloor
expect transcript "log" "assembly of storeys and projects: not available"
answer msgbox ok
run zav_assemprojectauto
expect msgbox "没有保存过组装方案!"
