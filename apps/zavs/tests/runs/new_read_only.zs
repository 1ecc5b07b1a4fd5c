# A new project in a folder that cannot be written is an error, not a success.
msg 8 "ro/p.zav" kind=zav
dump transcript
