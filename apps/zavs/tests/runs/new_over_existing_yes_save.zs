# Yes, then a beam and a save: the new project is in p.zav now, the old one in backup/, and the
# old project's side files are gone.
answer msgbox yes
msg 8 "p.zav" kind=zav
combo ID_Floors 1
answer value "b=250 h=500"
answer point 0 0
answer point 6000 0
answer key esc
run zav_Beam_line2p
save
expect transcript "log" "project saved: p.zav"
dump model
