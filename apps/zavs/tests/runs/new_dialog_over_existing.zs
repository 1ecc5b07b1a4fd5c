# "zav_new" through its file dialog asks before it replaces a saved project, as message 8 does;
# no answer, or No, ends it with nothing changed. (Another, unsaved project is open meanwhile.)
msg 8 "other.zav" kind=zav
expect transcript "log" "project created: other"
combo ID_Floors 1
answer file "p.zav"
run zav_new
expect msgbox "p.zav 已存在。要替换它吗?"
answer file "p.zav"
answer msgbox no
run zav_new
expect msgbox "p.zav 已存在。要替换它吗?"
