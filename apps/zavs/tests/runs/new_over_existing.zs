# A new project on the path of a saved one asks first; no answer keeps everything.
msg 8 "p.zav" kind=zav
expect msgbox "p.zav 已存在。要替换它吗?"
expect output "msg 8 not sent"
