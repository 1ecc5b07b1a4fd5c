# The project slabs.zs saved, read back: the slab values survive.
msg 7 "slabs.zav" kind=zav
dump model
