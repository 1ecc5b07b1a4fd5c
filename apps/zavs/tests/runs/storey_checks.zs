# The storey, slab and model-check commands. Without a project the untested ones do nothing and
# the data state is 0.
run zav_ShowDataState
expect prompt "0"
run zav_gencaldata
run zav_setlayersupport
run zav_refresh_bot
run zav_inquire
expect output "ran zav_inquire"
# A two-bay frame (2 x 3000 x 4000) on standard storey 1, assembled twice at 3300 mm.
msg 8 "p.zav" kind=zav
combo ID_Floors 1
answer value "b=250 h=500"
answer point 0 0
answer point 6000 0
answer point 6000 0
answer point 6000 4000
answer point 6000 4000
answer point 0 4000
answer point 0 4000
answer point 0 0
answer point 3000 0
answer point 3000 4000
answer key esc
run zav_Beam_line2p
answer dialog "choose 1312 2; type 1123 3300; click 1125; click 1355; ok"
run layerbuild
# The check of a project never saved saves it first, then runs the check's commands in order.
answer dialog "click 1001"
run zav_modulecheck
expect transcript "log" "project saved: p.zav"
expect transcript "command" ">zav_setlayersupport"
expect transcript "stub" "zavspre_genmodrel"
expect transcript "stub" "zavspre_checka"
expect transcript "stub" "zavspre_showcheck"
# Showing the last result runs only the display of the check; cancelled, nothing runs.
answer dialog "click 1002"
run zav_modulecheck
expect transcript "command" "zav_modulecheck"
expect transcript "stub" "zavspre_showcheck"
answer dialog "cancel"
run zav_modulecheck
run zav_formslab
dump model
run zav_removeslab
dump model
# The calculation data: its steps in order.
run zav_gencaldata
expect transcript "process" "start"
expect transcript "log" "node transfer of the natural storeys: not available"
expect transcript "process" "stage 清理无用的网格节点"
expect transcript "command" ">zav_setlayersupport"
expect transcript "stub" "zavspre_genmodrel"
expect transcript "process" "stage 生成全楼楼板"
expect transcript "stub" "zavtransload_tlplan"
expect transcript "stub" "zavtransload_tlvert"
expect transcript "process" "end"
save
run zav_ShowDataState
expect prompt "100"
run zav_hzdsparameter
expect transcript "log" "load-transfer settings: not available"
run zav_refresh_bot
expect transcript "log" "foundation members: not available"
run zav_slabsetting
run zav_inquire
dump model
