#!/usr/bin/env bash
# Batch mode end to end: tables read back against closed-form values, the
# summary's equilibrium residual, exit codes, a missing file, an unstable model.
# $1 velmora3d, $2 lectorDxf (unused), $3 source folder.
set -u
VELMORA="$1"
FUENTES="$3"
source "$(dirname "$0")/comun.sh"

# Cantilever along +X, L = 3, E = 200, Iz = 0.05 (local y = +Z, so a load along
# Z bends about local z), tip load P = 10 along +Z in combination C1 and twice
# that in C2: tip deflection P L^3 / (3 E Iz) = 9, base reaction Rz = -P and
# My = +P L (the support's moment about Y), moment at the base P L = 30.
cat > "$TMP/voladizo.txt" <<'MODELO'
nudos: 1 0 0 0  2 3 0 0
barras: 7 1 2
seccionGenerica: S 0.5 0.02 0.05 0.01 200 0.25 0  7
apoyo: 1 1 1 1 1 1  1
puntual: P 0 0 10 0 0 0  2
combo: C1 1 P
combo: C2 2 P
MODELO

(cd "$TMP" && "$VELMORA" voladizo.txt --resultados salida > resumen.txt)
rc=$?
[ "$rc" -eq 0 ] || falla "voladizo: código de salida $rc, se esperaba 0"
for t in desplazamientos reacciones fuerzasExtremos solicitaciones; do
    [ -s "$TMP/salida/$t.csv" ] || falla "falta $t.csv"
done

python3 - "$TMP/salida" <<'PY' || fallos=$((fallos + 1))
import csv, sys, math
d = sys.argv[1]
def leer(nombre):
    with open(f"{d}/{nombre}.csv", newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))
def cerca(a, b, tol, que):
    if abs(a - b) > tol:
        raise SystemExit(f"FALLA: {que}: {a} en lugar de {b}")
P, L, E, Iz = 10.0, 3.0, 200.0, 0.05
des = leer("desplazamientos")
assert [r["combo"] for r in des] == ["C1", "C1", "C2", "C2"], "orden de filas: combinación y luego nudo"
for r in des:
    k = 1 if r["combo"] == "C1" else 2
    esperado = k * P * L**3 / (3 * E * Iz) if r["nudo"] == "2" else 0.0
    cerca(float(r["Uz"]), esperado, 1e-12, f"Uz del nudo {r['nudo']} en {r['combo']}")
    # Tip slope dz/dx = P L^2 / (2 E Iz) is a negative rotation about Y.
    giro = -k * P * L**2 / (2 * E * Iz) if r["nudo"] == "2" else 0.0
    cerca(float(r["Gy"]), giro, 1e-12, f"Gy del nudo {r['nudo']}")
rea = leer("reacciones")
assert [r["nudo"] for r in rea] == ["1", "1"], "solo el nudo con apoyo tiene reacciones"
cerca(float(rea[0]["Rz"]), -P, 1e-9, "Rz del apoyo")
cerca(float(rea[0]["My"]), P * L, 1e-9, "My del apoyo")
sol = leer("solicitaciones")
assert len(sol) == 2 * 21, f"{len(sol)} estaciones en lugar de 42"
assert list(sol[0].keys()) == ["combo", "barra", "x", "N", "Vy", "My", "Vz", "Mz"]
primera, ultima = sol[0], sol[20]
assert primera["barra"] == "7", "las barras van con su número de usuario"
cerca(float(ultima["x"]), L, 1e-12, "última estación")
cerca(abs(float(primera["My"])), P * L, 1e-9, "momento en el empotramiento")
cerca(float(ultima["My"]), 0.0, 1e-9, "momento en la punta")
fe = leer("fuerzasExtremos")
assert len(fe) == 2 and len(fe[0]) == 14
# The node at the tip pushes the member end with the applied load: +P along local y.
cerca(float(fe[0]["Fy2"]), P, 1e-9, "Fy2 de la barra")
PY

grep -q "Combinación C2:" "$TMP/resumen.txt" || falla "el resumen no nombra la combinación C2"
python3 - "$TMP/resumen.txt" <<'PY' || fallos=$((fallos + 1))
import re, sys
texto = open(sys.argv[1], encoding="utf-8").read()
residuos = re.findall(r"Residuo del equilibrio global: fuerza (\S+), momento (\S+)", texto)
if len(residuos) != 2:
    raise SystemExit("FALLA: el resumen debe dar un residuo por combinación")
for f, m in residuos:
    if abs(float(f)) > 1e-9 or abs(float(m)) > 1e-9:
        raise SystemExit(f"FALLA: residuo de equilibrio {f}, {m}")
if "Mayor traslación: 18 en el nudo 2" not in texto:
    raise SystemExit("FALLA: la mayor traslación de C2 es 2 P L^3 / (3 E Iz) = 18 en el nudo 2")
PY

# A model that does not exist: non-zero exit, a message, no tables.
(cd "$TMP" && "$VELMORA" noExiste.txt --resultados faltante > faltante.txt)
rc=$?
[ "$rc" -ne 0 ] || falla "archivo inexistente: código de salida 0"
grep -q "no se puede leer el archivo noExiste.txt" "$TMP/faltante.txt" || falla "archivo inexistente sin mensaje"
[ ! -e "$TMP/faltante/desplazamientos.csv" ] || falla "se escribieron tablas sin modelo"

# A mechanism: non-zero exit, the cause named, no tables.
(cd "$TMP" && "$VELMORA" "$FUENTES/tests/modelos/solver_mecanismo.txt" --resultados inestable > inestable.txt)
rc=$?
[ "$rc" -eq 4 ] || falla "modelo inestable: código de salida $rc, se esperaba 4"
grep -q "no se puede resolver" "$TMP/inestable.txt" || falla "modelo inestable sin mensaje"
grep -q "giro X" "$TMP/inestable.txt" || falla "el mensaje no nombra el giro sin rigidez"
[ ! -e "$TMP/inestable/desplazamientos.csv" ] || falla "se escribieron tablas de un modelo sin solución"

# A folder that cannot be created.
touch "$TMP/archivo"
(cd "$TMP" && "$VELMORA" voladizo.txt --resultados archivo/sub > carpeta.txt)
rc=$?
[ "$rc" -eq 5 ] || falla "carpeta imposible: código de salida $rc, se esperaba 5"

[ "$fallos" -eq 0 ] && echo "prueba_resultados: correcto"
exit "$fallos"
