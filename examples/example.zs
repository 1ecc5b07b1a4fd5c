# The bundled zavs example. It grows with the libraries: the model library creates a project,
# switches storeys, saves and closes it, and opens it again.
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

echo "example: end"
expect transcript "echo" "example: end"
