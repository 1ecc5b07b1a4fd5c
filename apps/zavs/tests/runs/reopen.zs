# Second run: open the saved project; the transcript and the dump name the same storey.
msg 7 "p.zav" kind=zav
expect prompt "Versions　146"
expect transcript "log" "current standard storey: 1001"
expect transcript "log" "project opened: p"
dump model
