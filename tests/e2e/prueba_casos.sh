#!/usr/bin/env bash
# --casos (or "casos: 1" in the file) adds one combination per load case, in
# the order the cases first appear, before the file's own: on the portal
# example, the tables hold D, L and W first, every file combination is the
# factored sum of them (superposition) and equals the run without the option,
# and the tag and the option give the same bytes. A combination named like a
# case stays, with a warning; without the option nothing changes.
# $1 velmora3d, $2 lectorDxf (unused), $3 source folder.
set -u
VELMORA="$1"
FUENTES="$3"
source "$(dirname "$0")/comun.sh"
MODELO="$FUENTES/ejemplos/portico.txt"

ejecutar() {  # name of the run, the model, then the options after it
    local nombre="$1" modelo="$2"; shift 2
    mkdir "$TMP/$nombre"
    (cd "$TMP/$nombre" && "$VELMORA" "$modelo" --resultados salida "$@" > resumen.txt) ||
        falla "$nombre: código de salida $?"
}

ejecutar sin "$MODELO"
ejecutar opcion "$MODELO" --casos
cp "$MODELO" "$TMP/conEtiqueta.txt" && echo "casos: 1" >> "$TMP/conEtiqueta.txt"
ejecutar etiqueta "$TMP/conEtiqueta.txt"
for t in desplazamientos reacciones fuerzasExtremos solicitaciones; do
    cmp -s "$TMP/opcion/salida/$t.csv" "$TMP/etiqueta/salida/$t.csv" ||
        falla "casos: 1 y --casos dan $t.csv distintos"
done
cp "$MODELO" "$TMP/choque.txt" && echo "combo: W 2 W" >> "$TMP/choque.txt"
ejecutar choque "$TMP/choque.txt" --casos
grep -q "^Advertencia: $TMP/choque.txt: combo: la combinación W tiene el nombre de un caso de carga" \
    "$TMP/choque/resumen.txt" || falla "el choque de nombres no se avisa: $(grep Advertencia "$TMP/choque/resumen.txt")"
grep -q "Advertencia" "$TMP/opcion/resumen.txt" && falla "--casos avisa sin motivo"

python3 - "$TMP" <<'PY' || fallos=$((fallos + 1))
import csv, sys
d = sys.argv[1]
def leer(corrida, tabla):
    with open(f"{d}/{corrida}/salida/{tabla}.csv", newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))
def orden(filas):
    vistos = []
    for r in filas:
        if r["combo"] not in vistos:
            vistos.append(r["combo"])
    return vistos
fallas = []
archivo = ["ELU1", "ELU2", "ELU3", "SERV"]
factores = {"ELU1": {"D": 1.4}, "ELU2": {"D": 1.2, "L": 1.6},
            "ELU3": {"D": 1.2, "L": 1.0, "W": 1.6}, "SERV": {"D": 1, "L": 1, "W": 1}}
for corrida, esperado in (("sin", archivo), ("opcion", ["D", "L", "W"] + archivo),
                          ("choque", ["D", "L"] + archivo + ["W"])):
    o = orden(leer(corrida, "desplazamientos"))
    if o != esperado:
        fallas.append(f"{corrida}: combinaciones {o}, se esperaba {esperado}")
for tabla, clave in (("desplazamientos", "nudo"), ("reacciones", "nudo")):
    con = {(r["combo"], r[clave]): r for r in leer("opcion", tabla)}
    sin = {(r["combo"], r[clave]): r for r in leer("sin", tabla)}
    for (combo, elemento), fila in con.items():
        columnas = [c for c in fila if c not in ("combo", clave)]
        escala = max(abs(float(con[(c, elemento)][k])) for c in ("D", "L", "W") for k in columnas)
        if combo in factores:
            for k in columnas:
                suma = sum(f * float(con[(caso, elemento)][k]) for caso, f in factores[combo].items())
                if abs(float(fila[k]) - suma) > 1e-9 * max(escala, 1e-30):
                    fallas.append(f"{tabla} {combo} {clave} {elemento} {k}: {fila[k]} y la suma {suma}")
                if abs(float(fila[k]) - float(sin[(combo, elemento)][k])) > 1e-12 * max(escala, 1e-30):
                    fallas.append(f"{tabla} {combo} {clave} {elemento} {k}: difiere de la corrida sin --casos")
# The clash keeps the file's W, twice the case.
w = {r["nudo"]: r for r in leer("choque", "desplazamientos") if r["combo"] == "W"}
for r in leer("opcion", "desplazamientos"):
    if r["combo"] == "W" and abs(float(w[r["nudo"]]["Ux"]) - 2 * float(r["Ux"])) > 1e-12 * abs(float(r["Ux"])) + 1e-300:
        fallas.append(f"W del archivo en el nudo {r['nudo']}: {w[r['nudo']]['Ux']}, no 2 × {r['Ux']}")
if fallas:
    print("FALLA:\n  " + "\n  ".join(fallas[:20]))
    sys.exit(1)
PY

# The option belongs to the loading: it goes with or without --resultados.
"$VELMORA" --help | grep -q -- "--casos" || falla "--help no menciona --casos"
(cd "$TMP" && "$VELMORA" "$MODELO" --casos --resultados tras > /dev/null) ||
    falla "--casos antes de --resultados: código de salida $?"

[ "$fallos" -eq 0 ] && echo "prueba_casos: correcto"
exit "$fallos"
