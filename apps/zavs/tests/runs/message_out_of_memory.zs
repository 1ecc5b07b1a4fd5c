# Second run: a plug-in runs out of memory in a message after the project was opened; the error
# entry says so, zavs stops before the save below and exits 1, and the project on disk stays.
msg 7 "p.zav" kind=zav
expect transcript "log" "project opened: p"
msg 9001
save
