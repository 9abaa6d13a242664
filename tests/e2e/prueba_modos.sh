#!/usr/bin/env bash
# Batch mode with natural modes: the two modal tables read back against closed
# forms, the summary's mode list and sums, and the exit codes of a model
# without supports or combinations and of one whose modes cannot be computed.
# $1 velmora3d, $2 lectorDxf (unused), $3 source folder.
set -u
VELMORA="$1"
FUENTES="$3"
source "$(dirname "$0")/comun.sh"

# A mass m = 50 on a massless column of height 4 (E = 2.1e8, Iy = 1e-6,
# Iz = 4e-6, A = 0.01), fixed at its base: three one-DOF oscillators,
# f = sqrt(k / m) / (2 pi) with k = 3 E Iy / H^3 along Y, 3 E Iz / H^3 along X
# and E A / H along Z, each carrying the whole mass along its axis.
cat > "$TMP/columna.txt" <<'MODELO'
nudos: 1 0 0 0  2 0 0 4
barras: 1 1 2
seccionGenerica: S 0.01 1e-6 4e-6 1e-6 2.1e8 0.3 0  1
apoyo: 1 1 1 1 1 1  1
masaNudo: 50 0 0 0  2
puntual: P 1 0 0 0 0 0  2
combo: C1 1 P
modos: 3 9.81 1
MODELO

(cd "$TMP" && "$VELMORA" columna.txt --resultados salida > resumen.txt)
rc=$?
[ "$rc" -eq 0 ] || falla "columna: código de salida $rc, se esperaba 0"
for t in desplazamientos reacciones fuerzasExtremos solicitaciones modos formasModales; do
    [ -s "$TMP/salida/$t.csv" ] || falla "falta $t.csv"
done
python3 - "$TMP/salida" <<'PY' || fallos=$((fallos + 1))
import csv, math, sys
d = sys.argv[1]
def leer(nombre):
    with open(f"{d}/{nombre}.csv", newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))
E, H, m = 2.1e8, 4.0, 50.0
esperado = [(3 * E * 1e-6 / H**3, "Y"), (3 * E * 4e-6 / H**3, "X"), (E * 0.01 / H, "Z")]
modos = leer("modos")
assert list(modos[0].keys()) == ["modo", "frecuencia", "periodo", "factorX", "factorY",
                                 "factorZ", "masaX", "masaY", "masaZ"], list(modos[0].keys())
assert [r["modo"] for r in modos] == ["1", "2", "3"]
for r, (k, eje) in zip(modos, esperado):
    f = math.sqrt(k / m) / (2 * math.pi)
    if abs(float(r["frecuencia"]) - f) > 1e-9 * f or abs(float(r["periodo"]) - 1 / f) > 1e-9 / f:
        raise SystemExit(f"FALLA: modo {r['modo']}: f {r['frecuencia']} en lugar de {f}")
    for e in "XYZ":
        if abs(float(r["masa" + e]) - (1 if e == eje else 0)) > 1e-9:
            raise SystemExit(f"FALLA: modo {r['modo']}: masa{e} = {r['masa' + e]}")
    if abs(abs(float(r["factor" + eje])) - math.sqrt(m)) > 1e-9:
        raise SystemExit(f"FALLA: modo {r['modo']}: factor{eje} = {r['factor' + eje]}")
formas = leer("formasModales")
assert list(formas[0].keys()) == ["modo", "nudo", "Ux", "Uy", "Uz", "Gx", "Gy", "Gz"]
assert [(r["modo"], r["nudo"]) for r in formas] == [(k, n) for k in "123" for n in "12"]
# phi^T M phi = 1 with the mass m on the top node's translation: 1 / sqrt(m).
for r, (k, eje) in zip(formas[1::2], esperado):
    if abs(float(r["U" + eje.lower()]) - 1 / math.sqrt(m)) > 1e-12:
        raise SystemExit(f"FALLA: forma del modo {r['modo']}: U{eje.lower()} = {r['U' + eje.lower()]}")
for r in formas[0::2]:
    if any(float(r[c]) != 0 for c in ["Ux", "Uy", "Uz", "Gx", "Gy", "Gz"]):
        raise SystemExit("FALLA: el nudo empotrado se mueve en un modo")
PY
grep -q "Tablas de resultados escritas en salida: modos.csv, formasModales.csv" "$TMP/resumen.txt" ||
    falla "el resumen no nombra las tablas modales"
grep -q "Modos naturales (masa consistente, g = 9.81):" "$TMP/resumen.txt" ||
    falla "el resumen no lista los modos"
grep -q "Suma de las fracciones de masa efectiva: X 1  Y 1  Z 1" "$TMP/resumen.txt" ||
    falla "las masas efectivas no suman la masa libre"

# A free beam without combinations: the load tables are not written, the
# modes are, and the six rigid-body modes come first with f = 0 or nearly.
cat > "$TMP/libre.txt" <<'MODELO'
nudos: 1 0 0 0  2 2 0 0  3 4 0 0  4 6 0 0
barras: 1 1 2  2 2 3  3 3 4
seccionRectangular: R 0.2 0.3 2.1e8 0.3 78.5  1 2 3
modos: 8 9.81 1
MODELO
(cd "$TMP" && "$VELMORA" libre.txt --resultados libre > libre.txt.salida)
rc=$?
[ "$rc" -eq 0 ] || falla "viga libre: código de salida $rc, se esperaba 0"
[ -s "$TMP/libre/modos.csv" ] || falla "viga libre: falta modos.csv"
[ ! -e "$TMP/libre/desplazamientos.csv" ] || falla "viga libre: se escribieron tablas de cargas"
python3 - "$TMP/libre/modos.csv" <<'PY' || fallos=$((fallos + 1))
import csv, sys
filas = list(csv.DictReader(open(sys.argv[1], encoding="utf-8")))
f = [float(r["frecuencia"]) for r in filas]
if len(f) != 8 or max(f[:6]) > 1e-3 * f[6]:
    raise SystemExit(f"FALLA: modos de cuerpo rígido {f}")
PY

# Modes asked for in a model without mass: the load tables are written, the
# modal ones are not, and the run ends with status 7.
cat > "$TMP/sinMasa.txt" <<'MODELO'
nudos: 1 0 0 0  2 3 0 0
barras: 1 1 2
seccionRectangular: R 0.3 0.3 2.1e7 0.2 0  1
apoyo: 1 1 1 1 1 1  1
puntual: P 0 0 -1 0 0 0  2
combo: C1 1 P
modos: 2 9.81 0
MODELO
(cd "$TMP" && "$VELMORA" sinMasa.txt --resultados sinMasa > sinMasa.txt.salida)
rc=$?
[ "$rc" -eq 7 ] || falla "modelo sin masa: código de salida $rc, se esperaba 7"
[ -s "$TMP/sinMasa/desplazamientos.csv" ] || falla "modelo sin masa: faltan las tablas de cargas"
[ ! -e "$TMP/sinMasa/modos.csv" ] || falla "modelo sin masa: se escribió modos.csv"
grep -q "ningún grado de libertad libre tiene masa" "$TMP/sinMasa.txt.salida" ||
    falla "modelo sin masa: falta el mensaje"

# The example with modes solves and writes its tables.
(cd "$TMP" && "$VELMORA" "$FUENTES/ejemplos/portico_modos.txt" --resultados ejemplo > ejemplo.txt)
rc=$?
[ "$rc" -eq 0 ] || falla "ejemplo con modos: código de salida $rc"
[ "$(wc -l < "$TMP/ejemplo/modos.csv")" -eq 7 ] || falla "ejemplo con modos: modos.csv sin sus 6 modos"

# --tablas chooses the load tables; the modal ones go with either kind and not
# with ninguna, while the summary lists the modes in every case.
for caso in "envolventes:envolventeNudos.csv envolventeReacciones.csv envolventes.csv formasModales.csv modos.csv " \
            "ninguna:"; do
    tablas=${caso%%:*}
    (cd "$TMP" && "$VELMORA" "$FUENTES/ejemplos/portico_modos.txt" --resultados "$tablas" \
        --tablas "$tablas" > "$tablas.txt")
    rc=$?
    [ "$rc" -eq 0 ] || falla "--tablas $tablas: código de salida $rc"
    escritas=$(ls "$TMP/$tablas" | tr '\n' ' ')
    [ "$escritas" = "${caso#*:}" ] || falla "--tablas $tablas escribió: $escritas"
    grep -q "Modo 6: f = " "$TMP/$tablas.txt" || falla "--tablas $tablas: el resumen no lista los modos"
done

[ "$fallos" -eq 0 ] && echo "prueba_modos: correcto"
exit "$fallos"
