# Design of the two-storey frame from the results an outside analysis wrote (analysis/).
# The model library does not yet open a project saved by another process ("cannot open"): the
# project is made again in its folder (README.md).
msg 8 "@PROJECT@/frame2.zav" kind=zav
expect transcript "log" "project created: @PROJECT@/frame2"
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
