# Yes replaces the saved project: the new project starts empty and P.zav is gone until saved.
answer msgbox yes
msg 8 "p.zav" kind=zav
expect msgbox "p.zav 已存在。要替换它吗?"
expect transcript "log" "project created: p"
