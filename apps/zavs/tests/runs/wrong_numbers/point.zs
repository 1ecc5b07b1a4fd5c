answer point @VALUE@
answer point 6000 5000
answer key esc
run zav_line2p
