# Exchange through the converter library, which this system does not have: each command names it
# and does only its own steps; the export keeps the data state that a design run left.
msg 8 "p.zav" kind=zav
combo ID_Floors 1
save
stub zavspre_gendata set-state 3500
run zavspre_gendata
run zav_exportzdb
expect transcript "log" "the converter library zavtransjws: not available"
run zav_exportzdbdefault
expect transcript "log" "the converter library zavtransjws: not available"
run zav_exportzdb_dtlmodel
expect transcript "log" "the converter library zavtransjws: not available"
run zav_exportjws
expect transcript "log" "the converter library zavtransjws: not available"
run zav_importzdb
expect transcript "log" "the converter library zavtransjws: not available"
run zav_transjws
expect transcript "log" "the converter library zavtransjws: not available"
run zav_jws2zav
dump model
