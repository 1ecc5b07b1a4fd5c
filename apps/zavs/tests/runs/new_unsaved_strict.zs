# In strict mode unsaved changes at the end of the script fail the run.
strict on
msg 8 "p.zav" kind=zav
combo ID_Floors 1
