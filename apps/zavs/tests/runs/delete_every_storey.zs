# Second run: deleting every ordinary standard storey is refused and changes nothing; answering
# No to the question deletes nothing either.
msg 7 "p.zav" kind=zav
expect transcript "log" "project opened: p"
answer dialog "pick 1312 第1标准层; pick 1312 第2标准层; ok"
answer msgbox ok
run zav_deletebzc
expect transcript "msgbox" "至少要保留一个标准层！"
answer dialog "pick 1312 第2标准层; ok"
answer msgbox no
run zav_deletebzc
expect transcript "msgbox" "是否删除选择的标准层？"
dump model
