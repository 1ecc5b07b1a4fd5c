# A new user's session: a new project in an empty folder, a one-bay frame on standard storey 1
# (grid drawn as beams, columns, walls with a window, slabs), standard storey 2 added as a copy,
# the building assembled from both, saved, closed, reopened, storeys switched, a third storey
# added by copy, saved under another name, and the first project's backup restored.
msg 8 "frame.zav" kind=zav
combo ID_Floors 1
expect transcript "log" "current standard storey: 1001"

# Grid lines x = 0, 6000 and y = 0, 5000 drawn as 250x500 beams.
answer value "b=250 h=500"
answer point 0 0
answer point 6000 0
answer point 6000 0
answer point 6000 5000
answer point 6000 5000
answer point 0 5000
answer point 0 5000
answer point 0 0
answer key esc
run zav_Beam_line2p
answer value "b=500 h=500"
answer pick node@0,0
answer pick node@6000,0
answer pick node@6000,5000
answer pick node@0,5000
answer key esc
run zav_arrange_column
answer value "t=200"
answer pick grid@3000,5000
answer key esc
run zav_arrange_wall
answer value "w=1200 h=1500 ec=0 ez=900"
answer pick grid@3000,5000
answer key esc
run zav_arrange_window
run zav_formslab
dump model

# The axes shown and hidden again with the ribbon button, which names what it does next.
run ShowAxis
expect transcript "ui" "label ID_Line12 轴线\n隐藏"
run ShowAxis
expect transcript "ui" "label ID_Line12 轴线\n显示"

# Standard storey 2: "全部复制" of storey 1 from the storey box's add item.
answer dialog "click 1003; ok"
combo ID_Floors 2
expect transcript "log" "current standard storey: 1027"

# The building: storey 1 twice (3.3 m), storey 2 on top (3 m), named automatically.
answer dialog "choose 1333 1; choose 1312 2; type 1123 3300; click 1125; choose 1333 2; type 1123 3000; click 1125; click 1355; ok"
run layerbuild
combo ID_Floors 1
save
expect transcript "log" "project saved: frame.zav"
dump model

# Closed and opened again: the same model.
msg 18
expect transcript "log" "project closed: frame"
reopen
expect transcript "log" "project opened: frame"
dump model
combo ID_Floors 2
expect transcript "log" "current standard storey: 1027"

# A third standard storey, grid only, then saved under another name.
answer dialog "click 1005; ok"
combo ID_Floors 3
save
answer file "frame2.zav"
run zav_saveas
expect transcript "log" "project saved as: frame2.zav"
dump model

# Back to the first project (frame2 is saved: nothing to keep), then its earlier save is
# restored from the backup.
answer msgbox no
msg 7 "frame.zav" kind=zav
expect transcript "log" "project opened: frame"
answer file 1
run zav_RestoreFile
expect transcript "log" "project opened: frame"
dump model
