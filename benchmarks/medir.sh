#!/usr/bin/env bash
# Times read, assembly, factorisation, solution, hand-over and table writing on
# regular 3D building frames of about 1,000 to 20,000 nodes with 10 load
# combinations; prints the median of REPETICIONES runs per phase and the peak
# memory.
#   bash benchmarks/medir.sh [CARPETA_DE_BUILD] [REPETICIONES] [TAMAÑOS...]
# TAMAÑOS are among 1000 2000 5000 10000 20000 (all by default).
# COMBINACIONES=300 gives the buildings that many combinations; TABLAS=envolventes
# writes the envelope tables instead of those of every combination (the
# members then take their results one at a time, as velmora3d does), and the
# writing is then also shown as a share of the load and solve. SEGUNDO_ORDEN=1
# solves the buildings in second order ("segundoOrden: 1"), its iteration
# timed as the phase segundoOrden. PANDEO=n asks for the n lowest buckling
# modes of every combination ("pandeo: n"), timed as the phase pandeo and
# shown against the static solve (assembly, factorisation and solution).
set -euo pipefail
DIR=$(cd "$(dirname "$0")" && pwd)
BUILD=${1:-build}
REPETICIONES=${2:-3}
shift $(( $# > 2 ? 2 : $# ))
TAMANOS=("$@")
[ ${#TAMANOS[@]} -gt 0 ] || TAMANOS=(1000 2000 5000 10000 20000)
MEDIR="$BUILD/benchmarks/medirFases"
[ -x "$MEDIR" ] || { echo "Falta $MEDIR: compile primero (cmake --build $BUILD --target medirFases)"; exit 1; }
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Bays in X, bays in Y and storeys giving about the nominal number of nodes.
declare -A GRILLA=([1000]="10 10 7" [2000]="13 13 10" [5000]="19 19 13" [10000]="24 24 16" [20000]="30 30 21")

for t in "${TAMANOS[@]}"; do
    modelo="$TMP/edificio$t.txt"
    python3 "$DIR/generarEdificio.py" ${GRILLA[$t]} "$modelo" "${COMBINACIONES:-10}"
    [ "${SEGUNDO_ORDEN:-0}" = 1 ] && echo "segundoOrden: 1" >> "$modelo"
    [ "${PANDEO:-0}" -gt 0 ] && echo "pandeo: $PANDEO" >> "$modelo"
    for r in $(seq "$REPETICIONES"); do
        rm -rf "$TMP/tablas"
        "$MEDIR" "$modelo" "$TMP/tablas" "${TABLAS:-completas}" 2> "$TMP/medida$r.txt"
    done
    tamanoTablas=$(du -sm "$TMP/tablas" | cut -f1)
    python3 - "$t" "$tamanoTablas" "$TMP"/medida*.txt <<'PY'
import statistics, sys
nominal, megas, archivos = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
medidas = [dict(l.split(None, 1) for l in open(a) if l.strip()) for a in archivos]
cabecera = medidas[0]["nudos"]
fases = ["lectura", "ensamblaje", "factorizacion", "solucion", "pandeo", "segundoOrden",
         "entrega", "escritura"]
fases = [f for f in fases if f in medidas[0]]
med = {f: statistics.median(float(m[f]) for m in medidas) for f in fases}
cpu = {f: statistics.median(float(m[f + "Cpu"]) for m in medidas) for f in fases}
carga = sum(med[f] for f in fases[:-1])
cargaCpu = sum(cpu[f] for f in fases[:-1])
memoria = statistics.median(float(m["memoriaPicoMB"]) for m in medidas)
print(f"~{nominal} nudos: nudos {cabecera.strip()}")
print("  reloj: " + "  ".join(f"{f} {med[f]:.3f}" for f in fases) + f"  lectura+cálculo {carga:.3f} s")
print("  cpu:   " + "  ".join(f"{f} {cpu[f]:.3f}" for f in fases) + f"  lectura+cálculo {cargaCpu:.3f} s")
print(f"  memoria pico {memoria:.0f} MB   tablas {megas:.0f} MB a {megas / med['escritura']:.0f} MB/s "
      f"(reloj), {megas / cpu['escritura']:.0f} MB/s (cpu)   mediana de {len(medidas)}")
print(f"  escritura / (lectura+cálculo): {100 * med['escritura'] / carga:.1f} % (reloj), "
      f"{100 * cpu['escritura'] / cargaCpu:.1f} % (cpu)")
if "pandeo" in med:
    estatico = med["ensamblaje"] + med["factorizacion"] + med["solucion"]
    print(f"  pandeo / cálculo estático: {med['pandeo'] / estatico:.1f} veces (reloj, "
          f"{med['pandeo']:.3f} s contra {estatico:.3f} s)")
PY
    rm -f "$TMP"/medida*.txt
done
