# Start shared by the real-window scripts, sourced after `set -u`.
#
#   prepararVentana "WHAT IS TESTED" EXAMPLE.txt TOOL...
#
# Without one of the tools the script is skipped (a failure in CI); otherwise
# it works in a temporary folder DIR, removed at exit, holding a copy of the
# example as modelo.txt. falla prints a failure and counts it in fallos.

prepararVentana() {
    local prueba=$1 ejemplo=$2 faltan="" h
    shift 2
    for h in "$@"; do
        command -v "$h" >/dev/null 2>&1 || faltan="$faltan $h"
    done
    if [ -n "$faltan" ]; then
        echo "Faltan herramientas:$faltan (scripts/instalar-dependencias.sh las instala)"
        if [ "${CI:-}" = true ]; then exit 1; fi
        echo "OMITIDA: $prueba"
        exit 0
    fi
    DIR=$(mktemp -d)
    trap 'rm -rf "$DIR"' EXIT
    cp "$RAIZ/ejemplos/$ejemplo" "$DIR/modelo.txt"
    cd "$DIR" || exit 1
}

fallos=0
falla() { echo "FALLA: $*"; fallos=$((fallos + 1)); }

# Pixels that differ between two screenshots of s/, optionally within a crop geometry.
diferencia() {
    local a=$1 b=$2 recorte=${3:-}
    if [ -n "$recorte" ]; then
        convert "s/$a.png" -crop "$recorte" +repage "s/$a.rec.png"
        convert "s/$b.png" -crop "$recorte" +repage "s/$b.rec.png"
        a=$a.rec b=$b.rec
    fi
    compare -metric AE "s/$a.png" "s/$b.png" null: 2>&1 >/dev/null | grep -Eo '^[0-9]+' || echo -1
}
