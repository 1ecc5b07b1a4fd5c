# The project loads.zs saved, read back: the loads survive.
msg 7 "loads.zav" kind=zav
dump model
