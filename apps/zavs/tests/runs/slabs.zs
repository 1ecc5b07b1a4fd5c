# Slab thickness, level drop, surface loads and load-transfer ways on a 3 x 2-bay frame (6000 x 4000 mm bays), three
# storeys: each command's window takes its words when it opens, and a value typed between two
# picks edits the open window. A dump after each command; undo takes the last pass back. The
# saved project is reopened by slabs_reopen.zs.
msg 8 "slabs.zav" kind=zav
combo ID_Floors 1
answer value "b=250 h=500"
answer point 0 0
answer point 18000 0
answer point 0 4000
answer point 18000 4000
answer point 0 8000
answer point 18000 8000
answer point 0 0
answer point 0 8000
answer point 6000 0
answer point 6000 8000
answer point 12000 0
answer point 12000 8000
answer point 18000 0
answer point 18000 8000
answer key esc
run zav_Beam_line2p
answer dialog "choose 1312 3; type 1123 3000; click 1125; click 1355; ok"
run layerbuild

# Thickness 150 in the lower rooms by a window, then 130 typed in the window and one upper room
# picked inside its outline.
answer value "t=150"
answer pick window -100 -100 18100 4100
answer value "t=130"
answer pick at 3000 6000
answer key esc
run zav_modify_Slab_Thick
dump model

# Back to the storey default in one room (restore), then undone.
answer value "restore=1"
answer pick room@9000,2000
answer key esc
run zav_modify_Slab_Thick
dump model
undo
dump model

# A drop of 50 in one room.
answer value "cc=50"
answer pick room@15000,6000
answer key esc
run zav_modify_Slab_cc
dump model

# Dead 5 / live 2 in every room, then the live load of one room back to the storey default.
answer value "dead=5 live=2"
answer pick window -100 -100 18100 8100
answer key esc
run zav_modify_load_slab_deadlive
dump model
answer value "restore=1"
answer pick room@3000,6000
answer key esc
run zav_modify_load_slab_live
dump model

# The dead command alone writes the dead load; with both=1 it writes the live load too.
answer value "dead=6.5"
answer pick room@9000,6000
answer value "dead=7 live=3 both=1"
answer pick room@15000,2000
answer key esc
run zav_modify_load_slab_dead
dump model

# Transfer ways: one-way on one room by its bearing edge, then on the three upper rooms by axis
# (y); two-way on one room; a switch to perimeter drops the room just picked, which is picked
# again and gets two non-bearing edges.
answer value "mode=1"
answer pick room@3000,2000
answer pick at 3000 50
answer pick window -100 3900 18100 8100
answer value y
answer key esc
run zav_modify_TransWay
dump model
answer value "mode=2"
answer pick room@9000,2000
answer value "mode=3"
answer pick room@15000,2000
answer pick room@15000,2000
answer pick at 18000 2000
answer pick at 15000 0
answer key esc
run zav_modify_TransWay
dump model

# Civil defence: level 60 on the storey (its tabulated roof load 55), then 12 kN/m² in one room and
# the storey's 55 restored in another; level 0 (answered yes) clears them again, undone.
answer value "level=60 wall=20"
run zav_rf_setup
answer value "rf=12"
answer pick room@3000,6000
answer value "restore=1"
answer pick room@9000,6000
answer key esc
run zav_rf_modify
dump model
answer value "level=0"
answer msgbox yes
run zav_rf_setup
dump model
undo
dump model

# Refused words: the window takes nothing, the command ends, nothing changes.
answer value "t=abc"
run zav_modify_Slab_Thick
expect transcript error "t=abc: not a number (t: a size, 0 for the line's or the room's, from 0 to 100000 mm)"
answer value "cc=2.5"
run zav_modify_Slab_cc
expect transcript error "cc=2.5: not a whole number within the integer range"
answer value "dead=5 wind=1"
run zav_modify_load_slab_dead
expect transcript error "unknown word: wind=1 (window 1140 \"修改荷载\" takes dead, live, both, restore)"
answer value "mode=4"
run zav_modify_TransWay
expect transcript error "mode=4: not one of 1 or 2 or 3"
answer value "t=150"
answer pick room@9000,2000
answer value "t=1e12"
run zav_modify_Slab_Thick
expect transcript error "t=1e12: out of range (t: a size, 0 for the line's or the room's, from 0 to 100000 mm)"
save
dump model
