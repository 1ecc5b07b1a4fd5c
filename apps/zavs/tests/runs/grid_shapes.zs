# Every shape of the grid drawing waits on "temp-grid": a rectangle (copied once by
# "zav_edit_copy_module" before it is formed), a circle too small to count (radius 40) and one
# of radius 2000 (three arcs), an ellipse (a closed polygon of 36 pieces) and a chain of two
# segments; "zav_node" in the spatial module (the ribbon of a new project) puts nodes on the
# spatial storey at once. The save forms the curves: 51 nodes, 49 grid lines.
msg 8 "s.zav" kind=zav
combo ID_Floors 1
answer point 20000 0
answer point 26000 4000
run zav_rectangle
answer pick at 23000 0
answer key enter
answer point 0 0
answer point 0 10000
answer key esc
run zav_edit_copy_module
answer point 40000 0
answer point 40040 0
run zav_circle
answer point 50000 0
answer point 52000 0
run zav_circle
answer point 60000 0
answer point 63000 0
answer point 60000 1000
run zav_ellipse
answer point 70000 0 1500.7
answer point 71000 0
answer key esc
run zav_node
answer point 80000 0
answer point 81000 0
answer point 81000 1000
answer key enter
run zav_line2ps
dump model
save
expect transcript "log" "project saved: s.zav"
dump model
