answer value "@VALUE@"
answer pick grid@6000,2500
answer key esc
run zav_arrange_wall
