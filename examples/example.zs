# The bundled zavs example. It grows with the libraries: for now it shows the script language
# on the platform alone (answers waiting in the queue, transcript lines and expectations on them).
# Run it with scripts/run-example.sh, or: build/bin/zavs examples/example.zs

echo "example: start"
expect transcript "echo" "example: start"

# Answers wait in the queue until a blocking call takes them.
answer point 0 0 0
answer point 6000 0
answer key esc
answer msgbox yes
answer value "楼层 1"
dump queue

echo "楼层 \"1\" ready"
expect output "ready"
echo "example: end"
expect transcript "echo" "example: end"

dump transcript
