# Analysis of the frame: the whole-model job reads the six static cases of fea.dat, forms the
# project's combinations and writes combine.dat; no solver is available here, so the job ends
# with its error question (answered No), the analysis state 2999 and the dispatcher's question.
msg 7 "@PROJECT@/frame2.zav" kind=zav
expect transcript "log" "project opened: @PROJECT@/frame2"
stub zavspre_analysis set-state 3000
run zavspre_analysis
answer msgbox no
answer msgbox no
run dsnCalculating_Cal
# Before and after the job the design asks the model library to save its external block table
# and write the exchange model file; the project keeps its model in the working database and no
# converter is installed here, so both say so.
expect transcript "log" "external block table not in use: nothing saved"
expect msgbox "整体模型计算时出错，是否打开日志文件？"
expect transcript "log" "exchange model file (.zmd): the converter zavTransZDB: not available"
expect msgbox "计算模型已更新，尚未重新计算或计算有误，是否继续？(2999)"
