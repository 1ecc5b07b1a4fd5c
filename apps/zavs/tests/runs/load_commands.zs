# The smaller load commands: the outside load-explosion program started without a project (the
# launcher records it), the custom load-case choice names what it waits for in the load module,
# the load sizes follow the zoom (no load shown: only the zoom runs).
run zav_explodeload
msg 8 "p.zav" kind=zav
combo ID_Floors 1
ribbon IDModule_Load
run zav_loadgksetup
expect transcript "log" "custom load-case list: not available"
run zav_ModifyLoadScaleB
expect transcript "stub" "_Zot"
run zav_ModifyLoadScaleS
expect transcript "stub" "_Zit"
