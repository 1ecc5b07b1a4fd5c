# A script that stops on a failure while the project has unsaved changes says so on stderr.
msg 8 "p.zav" kind=zav
run no_such_command
