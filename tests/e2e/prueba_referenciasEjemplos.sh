#!/usr/bin/env bash
# Every example model, solved afresh in batch mode, gives the kept reference
# results (tests/referencia/ejemplos): the same tables and console lines, numbers
# within 1e-12 relative. A change meant to move results regenerates them with
# scripts/regenerarReferencias.sh. The comparison is also shown to see a table
# number moved by 1e-10 of itself and a changed console number.
#   prueba_referenciasEjemplos.sh VELMORA3D LECTORDXF RAIZ
set -u
VELMORA=$(realpath "$1")
RAIZ=$(realpath "$3")
E2E="$RAIZ/tests/e2e"
REFERENCIA="$RAIZ/tests/referencia/ejemplos"
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
fallos=0
falla() { echo "FALLA: $*"; fallos=$((fallos + 1)); }

bash "$E2E/resolverEjemplos.sh" "$VELMORA" "$RAIZ" "$DIR/nuevos" || falla "un ejemplo no se resolvió"
python3 "$E2E/compararResultados.py" "$REFERENCIA" "$DIR/nuevos" ||
    falla "los resultados de los ejemplos no son los de referencia"

# The comparison itself: a copy of the references with one number moved must fail.
cp -r "$REFERENCIA" "$DIR/movido"
python3 - "$DIR/movido/portico/desplazamientos.csv" <<'PY'
import csv, sys
ruta = sys.argv[1]
with open(ruta, newline="", encoding="utf-8") as f:
    filas = list(csv.reader(f))
fila = max(filas[1:], key=lambda r: abs(float(r[2])))
fila[2] = repr(float(fila[2]) * (1 + 1e-10))
with open(ruta, "w", newline="", encoding="utf-8") as f:
    csv.writer(f, lineterminator="\n").writerows(filas)
PY
python3 "$E2E/compararResultados.py" "$REFERENCIA" "$DIR/movido" > /dev/null &&
    falla "la comparación no ve un Ux movido en 1e-10 de su valor"

rm -rf "$DIR/movido" && cp -r "$REFERENCIA" "$DIR/movido"
sed -i '1s/Num Nudos = \([0-9]*\)/Num Nudos = 1\1/' "$DIR/movido/portico/consola.txt"
python3 "$E2E/compararResultados.py" "$REFERENCIA" "$DIR/movido" > /dev/null &&
    falla "la comparación no ve un número cambiado en la consola"

[ "$fallos" -eq 0 ] && echo "prueba_referenciasEjemplos: correcto"
exit "$fallos"
