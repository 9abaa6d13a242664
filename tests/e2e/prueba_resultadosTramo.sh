#!/usr/bin/env bash
# Batch mode with a point load in a member's span: solicitaciones.csv has the
# regular stations and, at the load, two rows with the values just before and
# just after it; --estaciones sets the regular count.
# $1 velmora3d, $2 lectorDxf (unused), $3 source folder (unused).
set -u
VELMORA="$1"
source "$(dirname "$0")/comun.sh"

# Simply supported beam along +X, L = 3, a force P = 10 down (local -y) at
# a = 1.2: Vy = P (L - a) / L = 6 before the load and -P a / L = -4 after it,
# My = P a (L - a) / L = 7.2 under it (statics). 1.2 is regular station 8 of 21.
cat > "$TMP/viga.txt" <<'MODELO'
nudos: 1 0 0 0  2 3 0 0
barras: 7 1 2
seccionGenerica: S 0.5 0.02 0.05 0.01 200 0.25 0  7
apoyo: 1 1 1 1 0 0  1
apoyo: 0 1 1 0 0 0  2
puntualBarra: P 1.2  0 -10 0  0 0 0  7
combo: C1 1 P
MODELO

(cd "$TMP" && "$VELMORA" viga.txt --resultados salida > resumen.txt)
rc=$?
[ "$rc" -eq 0 ] || falla "código de salida $rc, se esperaba 0"
(cd "$TMP" && "$VELMORA" viga.txt --resultados cinco --estaciones 5 > cinco.txt)
rc=$?
[ "$rc" -eq 0 ] || falla "--estaciones 5: código de salida $rc, se esperaba 0"

python3 - "$TMP" <<'PY' || fallos=$((fallos + 1))
import csv, sys
d = sys.argv[1]
def leer(carpeta):
    with open(f"{d}/{carpeta}/solicitaciones.csv", newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))
def cerca(a, b, que):
    if abs(a - b) > 1e-9:
        raise SystemExit(f"FALLA: {que}: {a} en lugar de {b}")
sol = leer("salida")
assert len(sol) == 21 - 1 + 2, f"{len(sol)} filas en lugar de 22"
x = [float(r["x"]) for r in sol]
assert x == sorted(x), "las filas no van en x creciente"
antes, despues = sol[8], sol[9]
cerca(float(antes["x"]), 1.2, "x de la fila antes de la carga")
cerca(float(despues["x"]), 1.2, "x de la fila después de la carga")
cerca(float(antes["Vy"]), 6, "Vy antes de la carga")
cerca(float(despues["Vy"]), -4, "Vy después de la carga")
cerca(float(antes["My"]), 7.2, "My bajo la carga")
cerca(float(despues["My"]), 7.2, "My bajo la carga, después")
cinco = leer("cinco")
assert [float(r["x"]) for r in cinco] == [0, 0.75, 1.2, 1.2, 1.5, 2.25, 3], \
    f"estaciones con --estaciones 5: {[r['x'] for r in cinco]}"
PY

grep -q "Mayor |My|: 7.2 en la barra 7" "$TMP/resumen.txt" || falla "el resumen no da el momento bajo la carga"

for malo in 1 0 -3 2.5 veinte; do
    (cd "$TMP" && "$VELMORA" viga.txt --resultados mal --estaciones "$malo" > mal.txt)
    rc=$?
    [ "$rc" -eq 2 ] || falla "--estaciones $malo: código de salida $rc, se esperaba 2"
    grep -q -- "--estaciones" "$TMP/mal.txt" || falla "--estaciones $malo sin mensaje"
done

[ "$fallos" -eq 0 ] && echo "prueba_resultadosTramo: correcto"
exit "$fallos"
