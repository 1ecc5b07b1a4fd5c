# The two-storey frame: the project is created and saved by the model library. The model
# library's member commands (columns, slabs and loads as members) are not built yet, so the frame
# itself is described by the analysis data in analysis/ (README.md).
msg 8 "@PROJECT@/frame2.zav" kind=zav
expect transcript "log" "project created: @PROJECT@/frame2"
# Closing asks to save the new model; yes saves it (the parameter set "frame2.spara.json" too).
answer msgbox yes
msg 18
expect transcript "log" "project saved: @PROJECT@/frame2.zav"
