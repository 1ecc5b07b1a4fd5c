# A first building: a frame of 3 x 2 bays (6 m along x, 8 m along y), columns 500x500, beams
# 250x600, the slabs formed, a 200 mm wall with a door on standard storey 1, standard storey 2 a
# copy of the frame, three natural storeys of 3.6 m; saved. first-building-open.zs then opens it
# in a second zavs process, prints it and draws both standard storeys (examples/README.md).
# Run it in an empty folder: the project "first-building" is written there.

# A new project (message 8); standard storey 1 is current.
msg 8 "first-building.zav" kind=zav
expect transcript "log" "project created: first-building"
combo ID_Floors 1
expect transcript "log" "current standard storey: 1001"

# The grid, drawn as 250x600 beams ("zav_Beam_line2p": point pairs, Esc ends): three lines
# along x and four along y; a node forms at every crossing and each line is cut there.
answer value "b=250 h=600"
answer point 0 0
answer point 18000 0
answer point 0 8000
answer point 18000 8000
answer point 0 16000
answer point 18000 16000
answer point 0 0
answer point 0 16000
answer point 6000 0
answer point 6000 16000
answer point 12000 0
answer point 12000 16000
answer point 18000 0
answer point 18000 16000
answer key esc
run zav_Beam_line2p

# A 500x500 column at each of the twelve nodes ("zav_arrange_column": node picks, Esc ends).
answer value "b=500 h=500"
answer pick node@0,0
answer pick node@6000,0
answer pick node@12000,0
answer pick node@18000,0
answer pick node@0,8000
answer pick node@6000,8000
answer pick node@12000,8000
answer pick node@18000,8000
answer pick node@0,16000
answer pick node@6000,16000
answer pick node@12000,16000
answer pick node@18000,16000
answer key esc
run zav_arrange_column

# A slab in every closed bay; they take the storey's default thickness and loads.
run zav_formslab

# Standard storey 2: the add item of the storey box with "全部复制" (copy everything) of the
# frame; then back to storey 1.
answer dialog "click 1003; ok"
combo ID_Floors 2
combo ID_Floors 1
expect transcript "log" "current standard storey: 1001"

# On storey 1 only: a 200 mm wall on the grid line x = 0 between y = 0 and 8000, and in it a
# door 1000 wide and 2100 high whose near edge is 1500 from the line's start, sill 0.
answer value "t=200"
answer pick grid@0,4000
answer key esc
run zav_arrange_wall
answer value "w=1000 h=2100 ec=1500 ez=0"
answer pick grid@0,4000
answer key esc
run zav_arrange_window

# The building ("楼层组装"): standard storey 1 once and standard storey 2 twice, 3.6 m each,
# named automatically (1333 the standard storey, 1312 how many, 1123 the height, 1125 add,
# 1355 name them).
answer dialog "choose 1333 1; choose 1312 1; type 1123 3600; click 1125; choose 1333 2; choose 1312 2; type 1123 3600; click 1125; click 1355; ok"
run layerbuild

save
expect transcript "log" "project saved: first-building.zav"
dump model
