# Design of the two-storey frame from the results an outside analysis wrote (analysis/).
# The project that model.zs saved in the first zavs run is opened (message 7).
msg 7 "@PROJECT@/frame2.zav" kind=zav
expect prompt "Versions　146"
expect transcript "log" "project opened: @PROJECT@/frame2"
# The outside analysis module marks the model analysed.
stub zavspre_analysis set-state 3000
run zavspre_analysis
run dsnCalculating_Design
expect transcript "linelog" "Calculating_Design"
expect transcript "winproc" "exception filter set"
expect transcript "winproc" "pure-call handler set"
expect output "数据准备..."
expect transcript "fea" "zavdesign: language zh_CN"
expect transcript "fea" "zavdesigncombsg: language zh_CN"
expect transcript "fea" "zavdesignopt: language zh_CN"
expect transcript "fea" "zavsolid: language zh_CN"
expect transcript "log" "design run core: not available"
expect transcript "stub" "zavcftwsswall_dsnCFTWSSWall_Calculate"
