# Yes replaces the saved project, but only at the new project's first save: a script that ends
# before saving leaves every file of the old project as it was.
answer msgbox yes
msg 8 "p.zav" kind=zav
expect msgbox "p.zav 已存在。要替换它吗?"
expect transcript "log" "project created: p"
