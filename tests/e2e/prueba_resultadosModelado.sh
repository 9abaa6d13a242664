#!/usr/bin/env bash
# Batch mode on the example with releases, springs, a settlement and
# self-weight: the summary's resultants of loads and reactions balance, spring
# forces and the settlement's reactions included; every sprung or held node is in
# reacciones.csv, a spring's reaction is -k u and the settled node moved by
# exactly its settlement. $1 velmora3d, $2 lectorDxf (unused), $3 source folder.
set -u
VELMORA="$1"
FUENTES="$3"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

(cd "$TMP" && "$VELMORA" "$FUENTES/ejemplos/naveAcero.txt" --resultados salida > resumen.txt)
rc=$?
[ "$rc" -eq 0 ] || { echo "FALLA: código de salida $rc"; cat "$TMP/resumen.txt"; exit 1; }

python3 - "$TMP" <<'PY'
import csv, re, sys
d = sys.argv[1]
resumen = open(f"{d}/resumen.txt", encoding="utf-8").read()
fallas = []
# Resultants as the summary prints them (6 significant digits).
def resultantes(titulo):
    numero = r"(\S+)"
    patron = titulo + r"\s*Fx=" + numero + " Fy=" + numero + " Fz=" + numero + r"\s+Mx=" + \
        numero + " My=" + numero + " Mz=" + numero
    return [[float(v) for v in m] for m in re.findall(patron, resumen)]
cargas = resultantes("Suma de cargas aplicadas:")
apoyos = resultantes("Suma de reacciones:")
if len(cargas) != 4 or len(apoyos) != 4:
    fallas.append(f"{len(cargas)} y {len(apoyos)} resultantes en lugar de 4")
for c, a in zip(cargas, apoyos):
    escala = max(abs(v) for v in c + a)
    if any(abs(x + y) > 1e-5 * escala for x, y in zip(c, a)):
        fallas.append(f"sin equilibrio: cargas {c}, reacciones {a}")
def leer(nombre):
    with open(f"{d}/salida/{nombre}.csv", newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))
reacciones = leer("reacciones")
nudos = sorted({int(r["nudo"]) for r in reacciones})
if nudos != [1, 2, 3, 4, 5, 6]:
    fallas.append(f"nudos en reacciones.csv: {nudos}")
desp = {(r["combo"], int(r["nudo"])): r for r in leer("desplazamientos")}
for r in reacciones:
    combo, nudo = r["combo"], int(r["nudo"])
    if nudo == 3:
        continue  # on rock: held vertically
    uz = float(desp[(combo, nudo)]["Uz"])
    gx = float(desp[(combo, nudo)]["Gx"])
    for valor, esperado, que in ((float(r["Rz"]), -5e4 * uz, "Rz"), (float(r["Mx"]), -2e4 * gx, "Mx")):
        if abs(valor - esperado) > 1e-9 * max(1.0, abs(esperado)):
            fallas.append(f"{que} del nudo {nudo} en {combo}: {valor} en lugar de {esperado}")
uz3 = float(desp[("SERVASIENTO", 3)]["Uz"])
if uz3 != -0.01:
    fallas.append(f"asiento del nudo 3: {uz3}")
if float(desp[("SERV", 3)]["Uz"]) != 0.0:
    fallas.append("el asiento aparece en una combinación que no lo nombra")
if fallas:
    print("FALLA:\n  " + "\n  ".join(fallas))
    sys.exit(1)
PY
