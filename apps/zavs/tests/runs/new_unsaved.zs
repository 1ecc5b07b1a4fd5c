# A script that ends while the project has unsaved changes says so.
msg 8 "p.zav" kind=zav
combo ID_Floors 1
