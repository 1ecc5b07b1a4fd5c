# The saved project opened again and its model moved out of the view: the same storeys, read from
# the external block table.
msg 7 "p.zav" kind=zav
run zav_movedatabase
dump model
