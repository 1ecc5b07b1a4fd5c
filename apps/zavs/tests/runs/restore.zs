# Second run of restore: the newest backup is loaded under the project's own name, the next save
# writes p.zav, and the backup itself is never written.
msg 7 "p.zav" kind=zav
answer file 1
run zav_RestoreFile
expect output "dialog: 较早的记录1: "
expect transcript "log" "project opened: p"
save
expect transcript "log" "project saved: p.zav"
dump model
