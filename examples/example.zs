# The bundled zavs example. It grows with the libraries: the model library creates a project,
# switches storeys, saves and closes it, and opens it again.
# Run it with scripts/run-example.sh, or: build/bin/zavs examples/example.zs

echo "example: start"
expect transcript "echo" "example: start"

# A new project (message 8): the container, its first standard storey and the spatial storey.
msg 8 "/tmp/zavs-example-demo.zav" kind=zav
expect transcript "log" "project created: /tmp/zavs-example-demo"

# The user picks the first standard storey in the storey box (message 51).
combo ID_Floors 1
expect transcript "log" "current standard storey: 1001"
dump model

# Closing (message 18) asks to save the unsaved model; yes saves it.
answer msgbox yes
msg 18
expect msgbox "是否保存模型文件?"
expect transcript "log" "project saved: /tmp/zavs-example-demo.zav"
expect transcript "log" "project closed: /tmp/zavs-example-demo"

# Opening it again (message 7 with the host's current project).
reopen
expect transcript "log" "project opened: /tmp/zavs-example-demo"
dump model

echo "example: end"
expect transcript "echo" "example: end"
