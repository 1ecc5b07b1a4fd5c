# The project is read and saved again; a complete save that was interrupted before it replaced
# p.zav is named, and nothing else is.
msg 7 "p.zav" kind=zav
expect transcript "log" "project opened: p"
save
expect transcript "log" "project saved: p.zav"
dump transcript
