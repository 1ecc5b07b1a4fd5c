# The bundled zavs example. It grows with the libraries: the model library creates a project,
# switches storeys, lays out a small frame (grid lines drawn as beams, columns at the nodes),
# assembles the storeys, saves and closes the project, and opens it again.
# Run it with scripts/run-example.sh, which runs it in a new temporary folder: the project
# "demo" is written there (paths without a folder are taken from the current folder).

echo "example: start"
expect transcript "echo" "example: start"

# A new project (message 8): the container, its first standard storey and the spatial storey.
msg 8 "demo.zav" kind=zav
expect transcript "log" "project created: demo"

# The user picks the first standard storey in the storey box (message 51).
combo ID_Floors 1
expect transcript "log" "current standard storey: 1001"

# Two bays of 6 m by one of 6 m, drawn as 250x500 beams ("zav_Beam_line2p": point pairs, Esc
# ends); the drawn lines become grid lines with a node at every crossing.
answer value "b=250 h=500"
answer point 0 0
answer point 12000 0
answer point 0 6000
answer point 12000 6000
answer point 0 0
answer point 0 6000
answer point 6000 0
answer point 6000 6000
answer point 12000 0
answer point 12000 6000
answer key esc
run zav_Beam_line2p

# A 500x500 column at every node ("zav_arrange_column": node picks, Esc ends).
answer value "b=500 h=500"
answer pick node@0,0
answer pick node@6000,0
answer pick node@12000,0
answer pick node@0,6000
answer pick node@6000,6000
answer pick node@12000,6000
answer key esc
run zav_arrange_column

# Slabs 120 mm thick in both rooms ("zav_modify_Slab_Thick": its window takes "t=120", then a
# window pick over the rooms; Esc ends), then dead 5 and live 2 kN/m² on them
# ("zav_modify_load_slab_deadlive").
answer value "t=120"
answer pick window -100 -100 12100 6100
answer key esc
run zav_modify_Slab_Thick
answer value "dead=5 live=2"
answer pick window -100 -100 12100 6100
answer key esc
run zav_modify_load_slab_deadlive
dump model

# Storey assembly ("楼层组装"): standard storey 1 three times, 3.3 m high, named automatically;
# the storey box then names the natural storeys it is built into.
answer dialog "choose 1312 3; type 1123 3300; click 1125; click 1355; ok"
run layerbuild
expect transcript "log" "current standard storey: 1001"
dump model

# Saving ("zav_save"): P.zav is written through a temporary file, then renamed.
save
expect transcript "log" "project saved: demo.zav"

# Closing (message 18): the project is saved, so nothing is asked; the model is gone.
msg 18
expect transcript "log" "project closed: demo"
dump model

# Opening it again (message 7 with the host's current project): "Versions　146", then the
# storey that was current at the save is current again.
reopen
expect prompt "Versions　146"
expect transcript "log" "current standard storey: 1001"
expect transcript "log" "project opened: demo"
dump model
# The plan of the current storey as a picture, for a person to look at.
png plan.png 1000 700

echo "example: end"
expect transcript "echo" "example: end"
