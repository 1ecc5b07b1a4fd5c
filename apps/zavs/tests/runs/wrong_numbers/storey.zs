answer dialog "choose 1312 2; type 1123 @VALUE@; click 1125; click 1355; ok"
run layerbuild
