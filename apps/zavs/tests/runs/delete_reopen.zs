# The project delete.zs saved, read back: what the deletions left.
msg 7 "delete.zav" kind=zav
dump model
