# Commands whose work waits for parts not built: each names what it waits for; the saved model
# stays saved (nothing changed).
msg 8 "p.zav" kind=zav
combo ID_Floors 1
save
run zav_elereplace_beam
expect transcript "log" "member replacement: not available"
run zav_connect_node
expect transcript "log" "node connection list: not available"
run zav_msgjwizard
expect transcript "log" "portal-frame wizard: not available"
run zav_property
expect transcript "log" "property-set window: not available"
run zav_newjgzf
expect transcript "log" "strengthening record: not available"
run zav_RaftY_add
expect transcript "log" "rafts: not available"
run zav_CompareProj
expect transcript "log" "project comparison: not available"
run zav_clearcompareproj
run zav_clearcompareproj
run zav_fillerWall_toWall
expect transcript "log" "filler walls: not available"
run zav_showhide
expect transcript "log" "member display window: not available"
# Braces live on the spatial storey only: off it there is nothing to break.
run zav_breakbrace3d
dump model
