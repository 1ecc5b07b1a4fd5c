answer dialog "cell 1116 0 3 @VALUE@; click 1355; ok"
run layerbuild
