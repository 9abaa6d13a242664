#!/usr/bin/env bash
# Every example model, solved afresh in batch mode, gives the kept reference
# results (tests/referencia/ejemplos): the same tables and console lines, numbers
# within 1e-12 relative, and no rounding residue in the tables (a value below
# 1e-12 of the largest of its kind in its combination is written 0). A change
# meant to move results regenerates them with scripts/regenerarReferencias.sh.
#
# tests/referencia/conResiduo keeps tables of portico and portico_modos as the
# program wrote them before it wrote residue as 0, frozen in the sources so
# that no history is needed: the fresh ones must be the same text cell by cell,
# or 0 where the frozen value was residue. Should a change meant to move results
# move these models', that comparison no longer applies to them; their frozen
# tables are then replaced by the regenerated references (which keep the check
# of the columns, rows and residue) in the same commit, saying so.
#
# The comparisons are also shown to see a table number moved by 1e-10 of
# itself, a changed console number, residue left in a table, and a result
# written as 0.
#   prueba_referenciasEjemplos.sh VELMORA3D LECTORDXF RAIZ
set -u
VELMORA=$(realpath "$1")
RAIZ=$(realpath "$3")
E2E="$RAIZ/tests/e2e"
REFERENCIA="$RAIZ/tests/referencia/ejemplos"
CON_RESIDUO="$RAIZ/tests/referencia/conResiduo"
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
fallos=0
falla() { echo "FALLA: $*"; fallos=$((fallos + 1)); }

bash "$E2E/resolverEjemplos.sh" "$VELMORA" "$RAIZ" "$DIR/nuevos" || falla "un ejemplo no se resolvió"
python3 "$E2E/compararResultados.py" "$REFERENCIA" "$DIR/nuevos" ||
    falla "los resultados de los ejemplos no son los de referencia"
python3 "$E2E/compararResultados.py" --residuo "$CON_RESIDUO" "$DIR/nuevos" ||
    falla "las tablas cambiaron más que su residuo"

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

# The Vz of solicitaciones.csv of smallest (menor) or largest (mayor) size
# replaced by a text.
cambiarVz() {
    python3 - "$1" "$2" "$3" <<'PY'
import csv, sys
ruta, donde, texto = sys.argv[1], sys.argv[2], sys.argv[3]
with open(ruta, newline="", encoding="utf-8") as f:
    filas = list(csv.reader(f))
columna = filas[0].index("Vz")
celdas = [(abs(float(r[columna])), r) for r in filas[1:]]
_, fila = (max if donde == "mayor" else min)(celdas, key=lambda c: c[0])
fila[columna] = texto
with open(ruta, "w", newline="", encoding="utf-8") as f:
    csv.writer(f, lineterminator="\n").writerows(filas)
PY
}

# Residue written as it came where a Vz is 0, or written -0.
for residuo in 1e-15 -0; do
    rm -rf "$DIR/movido" && cp -r "$DIR/nuevos" "$DIR/movido"
    cambiarVz "$DIR/movido/portico/solicitaciones.csv" menor "$residuo"
    python3 "$E2E/compararResultados.py" "$REFERENCIA" "$DIR/movido" > /dev/null &&
        falla "la comparación no ve un residuo $residuo en una tabla"
done
# A result that is not residue written as 0.
rm -rf "$DIR/movido" && cp -r "$DIR/nuevos" "$DIR/movido"
cambiarVz "$DIR/movido/portico/solicitaciones.csv" mayor 0
python3 "$E2E/compararResultados.py" --residuo "$CON_RESIDUO" "$DIR/movido" > /dev/null &&
    falla "la comparación con las tablas con residuo no ve un Vz real escrito 0"

[ "$fallos" -eq 0 ] && echo "prueba_referenciasEjemplos: correcto"
exit "$fallos"
