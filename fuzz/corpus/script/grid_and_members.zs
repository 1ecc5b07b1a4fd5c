# A new project, a 4 x 3 axis grid drawn as beams plus one arc beam, columns at every node, the
# beams of every grid line re-sized, walls on the outer lines with one window; dump, then undo
# of the window. Section and placement values are answered for the parameter stand-in.
msg 8 "p.zav" kind=zav
combo ID_Floors 1
expect transcript "log" "current standard storey: 1001"

# Axis lines x = 0, 6000, 12000, 18000 and y = 0, 5000, 10000, drawn as 250x500 beams.
answer value "b=250 h=500"
answer point 0 0
answer point 18000 0
answer point 0 5000
answer point 18000 5000
answer point 0 10000
answer point 18000 10000
answer point 0 0
answer point 0 10000
answer point 6000 0
answer point 6000 10000
answer point 12000 0
answer point 12000 10000
answer point 18000 0
answer point 18000 10000
answer key esc
run zav_Beam_line2p

# An arc beam over the top line, centred on it (its centre becomes a node of the top line).
answer value "b=250 h=500"
answer point 18000 10000
answer point 9000 19000
answer point 0 10000
run zav_Beam_arc3p
dump model

# A column at every node.
answer value "b=500 h=500"
answer pick node@0,0
answer pick node@6000,0
answer pick node@12000,0
answer pick node@18000,0
answer pick node@0,5000
answer pick node@6000,5000
answer pick node@12000,5000
answer pick node@18000,5000
answer pick node@0,10000
answer pick node@6000,10000
answer pick node@9000,10000
answer pick node@12000,10000
answer pick node@18000,10000
answer key esc
run zav_arrange_column

# Every grid line's beam becomes 300x700 (the bands overlap: updated, not doubled).
answer value "b=300 h=700"
answer pick grid@3000,0
answer pick grid@9000,0
answer pick grid@15000,0
answer pick grid@3000,5000
answer pick grid@9000,5000
answer pick grid@15000,5000
answer pick grid@3000,10000
answer pick grid@7500,10000
answer pick grid@10500,10000
answer pick grid@15000,10000
answer pick grid@0,2500
answer pick grid@0,7500
answer pick grid@6000,2500
answer pick grid@6000,7500
answer pick grid@12000,2500
answer pick grid@12000,7500
answer pick grid@18000,2500
answer pick grid@18000,7500
answer pick grid@9000,19000
answer key esc
run zav_arrange_beam

# 200 mm walls on the outer lines.
answer value "t=200"
answer pick grid@3000,0
answer pick grid@9000,0
answer pick grid@15000,0
answer pick grid@3000,10000
answer pick grid@7500,10000
answer pick grid@10500,10000
answer pick grid@15000,10000
answer pick grid@0,2500
answer pick grid@0,7500
answer pick grid@18000,2500
answer pick grid@18000,7500
answer key esc
run zav_arrange_wall

# One window in the middle bay of the front wall.
answer value "w=1200 h=1500 ec=0 ez=900"
answer pick grid@9000,0
answer key esc
run zav_arrange_window
dump model

undo
dump model
