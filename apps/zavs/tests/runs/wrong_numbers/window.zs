answer value "@VALUE@"
answer pick grid@3000,0
answer key esc
run zav_arrange_window
