# Second run: the formed sketch reopened gives the same model.
msg 7 "t.zav" kind=zav
expect transcript "log" "project opened: t"
dump model
