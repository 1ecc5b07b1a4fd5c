# A sketch of every grid shape waits on "temp-grid" until "zav_formnode2" forms it: two lines
# crossing (5 nodes, 4 grid lines), a circle of radius 2000 (three arcs about one centre node:
# 4 nodes, 3 grid lines), a rectangle (4 nodes, 4 grid lines) and an arc through three points
# drawn clockwise (its ends and centre: 3 nodes, 1 grid line): 16 nodes, 12 grid lines, the
# layer empty after.
msg 8 "t.zav" kind=zav
combo ID_Floors 1
answer point 0 0
answer point 12000 0
answer point 6000 -3000
answer point 6000 3000
answer key esc
run zav_line2p
answer point 30000 0
answer point 32000 0
run zav_circle
answer point 40000 0
answer point 46000 4000
run zav_rectangle
answer point 50000 0
answer point 52000 2000
answer point 54000 0
run zav_arc3p
dump model
answer dialog "ok"
run zav_formnode2
dump model
save
expect transcript "log" "project saved: t.zav"
dump model
