#!/usr/bin/env bash
# Batch mode with a seismic case: a mass on a massless column against the
# one-degree-of-freedom oscillator (base shear m Sa, top drift m Sa / k), its
# two combinations W + E and W - E as the bounds of every table, the
# envelopes, the summary, the report and the ParaView file (read by meshio)
# carrying the same sums; and a seismic case whose modes cannot be computed:
# its combinations get no rows and the run ends with status 7.
# $1 velmora3d, $2 lectorDxf (unused), $3 source folder (unused).
set -u
VELMORA="$1"
source "$(dirname "$0")/comun.sh"

# H = 4, E = 2e8, Iz = 3e-5 (sway along X), m = 10: k = 3 E Iz / H^3 = 281.25,
# T = 2 pi sqrt(m / k) = 1.18477 s, on the spectrum's line from (1, 4) to (3, 1).
cat > "$TMP/columna.txt" <<'MODELO'
nudos: 1 0 0 0  2 0 0 4
barras: 1 1 2
apoyo: 1 1 1 1 1 1  1
seccionGenerica: C 0.01 2e-5 3e-5 4e-5 2e8 0.3 0  1
masaNudo: 10 0 0 0  2
modos: 3 9.81 1
espectro: S1  0 2  0.5 4  1 4  3 1
sismo: E S1  1 0 0  0.05
puntual: W 7 0 0 0 0 0  2
combo: W+E  1 W  1 E
combo: W-E  1 W -1 E
MODELO

(cd "$TMP" && "$VELMORA" columna.txt --resultados salida --tablas todas --informe \
    --vtk salida/columna.vtu > resumen.txt)
rc=$?
[ "$rc" -eq 0 ] || falla "columna: código de salida $rc, se esperaba 0"
python3 - "$TMP/salida" <<'PY' || fallos=$((fallos + 1))
import csv, math, sys
d = sys.argv[1]
def leer(nombre):
    with open(f"{d}/{nombre}.csv", newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))
H, m, P, k = 4.0, 10.0, 7.0, 3 * 2e8 * 3e-5 / 4.0**3
T = 2 * math.pi * math.sqrt(m / k)
Sa = 4 - 1.5 * (T - 1)
def cerca(a, b, que):
    if abs(float(a) - b) > 1e-9 * max(1, abs(b)):
        raise SystemExit(f"FALLA: {que}: {a} en lugar de {b}")
cima = {r["combo"]: r for r in leer("desplazamientos") if r["nudo"] == "2"}
cerca(cima["W+E"]["Ux"], (P + m * Sa) / k, "Ux de W+E")
cerca(cima["W-E"]["Ux"], (P - m * Sa) / k, "Ux de W-E")
base = {r["combo"]: r for r in leer("reacciones")}
cerca(base["W+E"]["Rx"], -P + m * Sa, "Rx de W+E")
cerca(base["W-E"]["Rx"], -P - m * Sa, "Rx de W-E")
# The base moment of W alone is P H in magnitude; each bound adds or takes m Sa H.
env = {r["esfuerzo"]: r for r in leer("envolventes") if r["barra"] == "1"}
mayor = max(abs(float(env["My"]["max"])), abs(float(env["My"]["min"])))
cerca(mayor, (P + m * Sa) * H, "mayor |My| de la envolvente")
PY
grep -q "Caso E (espectro S1, dirección (1, 0, 0), ζ = 0.05): masa modal en la dirección 100 %, cortante basal 37.2285" \
    "$TMP/resumen.txt" || falla "el resumen no da la masa captada y el cortante basal del caso E"
grep -q "El equilibrio cubre solo la parte estática: los casos sísmicos (E)" "$TMP/resumen.txt" ||
    falla "el resumen no dice que el equilibrio es de la parte estática"
grep -q 'id="casosSismicos"' "$TMP/salida/informe.html" || falla "el informe no tiene la tabla de casos sísmicos"
# Debian's meshio, whatever python3 comes first in PATH.
/usr/bin/python3 - "$TMP/salida" <<'PY' || fallos=$((fallos + 1))
import csv, sys
import meshio
d = sys.argv[1]
malla = meshio.read(f"{d}/columna.vtu")
for r in csv.DictReader(open(f"{d}/desplazamientos.csv", encoding="utf-8")):
    u = malla.point_data["desplazamiento " + r["combo"]][int(r["nudo"]) - 1]
    if abs(u[0] - float(r["Ux"])) > 1e-12:
        raise SystemExit(f"FALLA: ParaView, nudo {r['nudo']}, {r['combo']}: {u[0]} y {r['Ux']}")
PY

# The same column without mass: no modes, so the seismic combination has no
# rows, the static one keeps them, and the run ends with status 7.
sed -e '/masaNudo:/d' -e 's/combo: W-E .*/combo: W  1 W/' "$TMP/columna.txt" > "$TMP/sinMasa.txt"
(cd "$TMP" && "$VELMORA" sinMasa.txt --resultados sinMasa > sinMasa.txt.salida)
rc=$?
[ "$rc" -eq 7 ] || falla "sin masa: código de salida $rc, se esperaba 7"
grep -q "^W," "$TMP/sinMasa/desplazamientos.csv" || falla "sin masa: faltan las filas de W"
! grep -q "^W+E," "$TMP/sinMasa/desplazamientos.csv" || falla "sin masa: W+E tiene filas"
grep -q "no se pueden calcular los casos sísmicos" "$TMP/sinMasa.txt.salida" ||
    falla "sin masa: falta el mensaje de los casos sísmicos"
grep -q "Combinación W+E: nombra casos sísmicos (E), que no se pudieron calcular" \
    "$TMP/sinMasa.txt.salida" || falla "sin masa: el resumen no explica W+E"

[ "$fallos" -eq 0 ] && echo "prueba_sismo: correcto"
exit "$fallos"
