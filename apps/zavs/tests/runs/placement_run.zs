# Two bays drawn as beams; a brace run (refused: braces are not built); cantilever slabs on the
# front line; columns, then more columns placed like a picked one; undo of the last pick.
msg 8 "p.zav" kind=zav
combo ID_Floors 1

answer value "b=250 h=500"
answer point 0 0
answer point 12000 0
answer point 0 5000
answer point 12000 5000
answer point 0 0
answer point 0 5000
answer point 6000 0
answer point 6000 5000
answer point 12000 0
answer point 12000 5000
answer key esc
run zav_Beam_line2p

run zav_arrange_brace
expect transcript "log" "placement prototype of kind 13: not available"

# A cantilever slab on each front bay, then the first one moved (it overlaps: updated).
answer value "w=2000 l=1200 t=120 ec=500"
answer pick grid@3000,0
answer pick grid@9000,0
answer key esc
run zav_arrange_plao
dump model

answer value "w=2000 l=1200 t=120 ec=1000"
answer pick grid@3000,0
answer key esc
run zav_arrange_plao
dump model

# Two columns, then two more like the first one; the last pick is undone.
answer value "b=500 h=500 ez=-100"
answer pick node@0,0
answer pick node@6000,0
answer key esc
run zav_arrange_column
answer pick column@0,0
answer pick node@0,5000
answer pick node@6000,5000
answer key esc
run zav_arrange_pick
dump model
undo
dump model
