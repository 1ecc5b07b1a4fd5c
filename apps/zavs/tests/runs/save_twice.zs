# First run of restore: saved twice; the second save keeps the first file as a backup.
msg 8 "p.zav" kind=zav
combo ID_Floors 1
save
save
dump model
