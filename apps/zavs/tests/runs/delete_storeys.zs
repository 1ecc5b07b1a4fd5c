# First run: three standard storeys assembled as A (S1, 3000), B (S2, 3300), C (S1, 3000),
# D (S3, 3000); standard storey 2, current, is deleted: C and D close up by 3300 and storey 1
# becomes current.
msg 8 "p.zav" kind=zav
combo ID_Floors 1
combo ID_Floors 2
answer dialog "click 1005; ok"
combo ID_Floors 2
combo ID_Floors 3
answer dialog "click 1005; ok"
combo ID_Floors 3
answer dialog "choose 1333 1; type 1123 3000; click 1125; choose 1333 2; type 1123 3300; click 1125; choose 1333 1; type 1123 3000; click 1125; choose 1333 3; type 1123 3000; click 1125; click 1355; ok"
run layerbuild
combo ID_Floors 2
dump model
answer dialog "pick 1312 第2标准层; ok"
answer msgbox yes
run zav_deletebzc
save
expect transcript "log" "project saved: p.zav"
dump model
