# The first building read back in a process of its own (run first-building.zs first, in the
# same folder): opened, printed, and both standard storeys drawn.

msg 7 "first-building.zav" kind=zav
expect prompt "Versions　146"
expect transcript "log" "project opened: first-building"
dump model

# The plan of each standard storey: storey 1 with its wall and door, storey 2 without.
combo ID_Floors 1
png first-building-storey1.png 1000 800
combo ID_Floors 2
expect transcript "log" "current standard storey: 1070"
png first-building-storey2.png 1000 800

# The project remembers the storey shown last; storey 1 again, then saved, leaves the project
# as it was.
combo ID_Floors 1
save
expect transcript "log" "project saved: first-building.zav"
