# The saved project opened again; an interface file of the general analysis program is read and
# the model stays as it was (a damaged data line is skipped and said).
msg 7 "p.zav" kind=zav
answer file p.mgt
run zav_importgen
expect transcript "warning" "interface file line 4 skipped: a field is not a number or out of range"
dump model
