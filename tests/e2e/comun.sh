# Start shared by the end-to-end scripts, sourced after `set -u`: a temporary
# folder TMP removed at exit, and falla, which prints a failure and counts it in
# fallos (the script's exit status at the end).
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fallos=0
falla() { echo "FALLA: $*"; fallos=$((fallos + 1)); }
