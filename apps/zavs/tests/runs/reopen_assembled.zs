# Second run: the assembled building is read back as it was saved, then the user switches to
# standard storey 2.
msg 7 "p.zav" kind=zav
expect transcript "log" "project opened: p"
dump model
combo ID_Floors 2
expect output "current standard storey: "
