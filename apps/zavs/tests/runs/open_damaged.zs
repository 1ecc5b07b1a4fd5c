# Opening a damaged project file: an "error" entry names the file and the reason; zavs exits 1.
msg 7 "p.zav" kind=zav
dump model
dump transcript
