msg 8 "p.zav" kind=zav
answer point 0 0
run zav_save
expect output "saved"
# comment
