# The four-storey example: the project is created and saved by the model library. The model
# library's member commands are not built yet, so the building itself is the one that analysis/
# describes (README.md). Written by gen_tower4.py.
msg 8 "@PROJECT@/tower4.zav" kind=zav
expect transcript "log" "project created: @PROJECT@/tower4"
answer msgbox yes
msg 18
expect transcript "log" "project saved: @PROJECT@/tower4.zav"
