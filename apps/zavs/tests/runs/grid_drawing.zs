# Plain grid drawing: two crossing segments wait on "temp-grid"; the save forms them into four
# grid lines with a node at the crossing.
msg 8 "g.zav" kind=zav
combo ID_Floors 1
answer point 0 0
answer point 6000 0
answer point 3000 -3000
answer point 3000 3000
answer key esc
run zav_line2p
dump model
save
expect transcript "log" "project saved: g.zav"
dump model
