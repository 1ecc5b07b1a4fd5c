# Second run of save-as: the copy opens with the same model.
msg 7 "q.zav" kind=zav
expect prompt "Versions　146"
expect transcript "log" "project opened: q"
dump model
