# A new project without natural storeys: P.inf says 0 for the heights; the OBJ export asks for
# no file and names what is missing.
msg 8 "q.zav" kind=zav
run zav_exportproinfo
run zav_exobjs
expect msgbox "请进行楼层组装"
