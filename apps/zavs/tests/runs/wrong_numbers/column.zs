answer value "@VALUE@"
answer pick node@0,0
answer key esc
run zav_arrange_column
