# A one-bay frame (two columns, a beam between them) with a grid line hanging off a column and
# a plain grid line through the beam's middle; "cleargrid" on the current storey removes the
# dangling lines and the free nodes they leave, and joins the beam line again.
msg 8 "c.zav" kind=zav
combo ID_Floors 1

answer value "b=250 h=500"
answer point 0 0
answer point 6000 0
answer key esc
run zav_Beam_line2p

answer value "b=500 h=500"
answer pick node@0,0
answer pick node@6000,0
answer key esc
run zav_arrange_column

# Plain grid lines: one across the beam at x = 3000, one hanging off the column at (6000, 0).
answer point 3000 -3000
answer point 3000 3000
answer point 6000 0
answer point 6000 4000
answer key esc
run zav_line2p
answer dialog "ok"
run zav_formnode2
dump model

answer dialog "ok"
run cleargrid
dump model
