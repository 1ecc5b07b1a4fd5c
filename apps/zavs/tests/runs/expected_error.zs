# An "error" entry that the script expects does not fail the run.
msg 7 "none.zav" kind=zav
expect transcript "error" "cannot open none.zav: missing"
