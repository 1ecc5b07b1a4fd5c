# The callback commands are listed and run by name: the over-limit display is shown and closed
# again (the saved model stays saved), the old check points to its new place, the equipment
# conversion and the skin-load panel say what they wait for.
dump commands
msg 8 "p.zav" kind=zav
combo ID_Floors 1
save
run zav_showoverload
run zav_closeoverload
answer msgbox ok
run zav_check_overload
expect msgbox "该功能转入　工作树->工程树->设计信息->超限信息中！"
run zav_changepetrodevice2wall
expect transcript "log" "equipment: not available"
run zav_edit_showload_skin
expect transcript "log" "skin-load display panel: not available"
dump model
