# First run: a new project; the building is assembled from its standard storeys, a storey is
# added as a copy from the storey box, then the project is saved.
msg 8 "p.zav" kind=zav
combo ID_Floors 1
# Storey assembly ("楼层组装"): two copies of standard storey 1, 3.3 m high, named automatically.
answer dialog "choose 1312 2; type 1123 3300; click 1125; click 1355; ok"
run layerbuild
expect transcript "log" "current standard storey: 1001"
# The add item of the storey box: "只复制网格" makes standard storey 2, which becomes current.
combo ID_Floors 2
answer dialog "click 1005; ok"
combo ID_Floors 2
# Standard storey 2 goes on top of the building; the second row, picked in the list, is renamed
# through the input fields and Modify; the first row is renamed in its cell.
answer dialog "choose 1333 2; type 1123 3000; click 1125; click 1355; select 1116 1; type 1139 二层; click 1127; cell 1116 0 1 底层; ok"
run layerbuild
combo ID_Floors 1
expect transcript "log" "current standard storey: 1001"
save
expect transcript "log" "project saved: p.zav"
dump model
