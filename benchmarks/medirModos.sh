#!/usr/bin/env bash
# Natural modes of the regular building frames against their static solve:
# the first 10 modes (consistent mass, g = 9.81) must take less than three
# times the static solve of all ten combinations. Prints the median of
# REPETICIONES runs of each and their ratio. MODOS=n asks for n modes instead;
# SISMO=1 adds two seismic cases (a spectrum, along X and along Y), timed
# with the modes against four times the static solve.
#   bash benchmarks/medirModos.sh [CARPETA_DE_BUILD] [REPETICIONES] [TAMAÑOS...]
# TAMAÑOS are among 1000 2000 5000 10000 20000 (20000 by default).
set -euo pipefail
DIR=$(cd "$(dirname "$0")" && pwd)
BUILD=${1:-build}
REPETICIONES=${2:-3}
shift $(( $# > 2 ? 2 : $# ))
TAMANOS=("$@")
[ ${#TAMANOS[@]} -gt 0 ] || TAMANOS=(20000)
MEDIR="$BUILD/benchmarks/medirModos"
[ -x "$MEDIR" ] || { echo "Falta $MEDIR: compile primero (cmake --build $BUILD --target medirModos)"; exit 1; }
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Bays in X, bays in Y and storeys giving about the nominal number of nodes (as medir.sh).
declare -A GRILLA=([1000]="10 10 7" [2000]="13 13 10" [5000]="19 19 13" [10000]="24 24 16" [20000]="30 30 21")

for t in "${TAMANOS[@]}"; do
    modelo="$TMP/edificio$t.txt"
    python3 "$DIR/generarEdificio.py" ${GRILLA[$t]} "$modelo"
    echo "modos: ${MODOS:-10} 9.81 1" >> "$modelo"
    if [ "${SISMO:-0}" = 1 ]; then
        printf 'espectro: S 0 2 0.3 5 1 2.5 3 0.8\nsismo: EX S 1 0 0 0.05\nsismo: EY S 0 1 0 0.05\n' >> "$modelo"
    fi
    for r in $(seq "$REPETICIONES"); do
        "$MEDIR" "$modelo" 2> "$TMP/medida$r.txt"
    done
    python3 - "$t" "$TMP"/medida*.txt <<'PY'
import statistics, sys
nominal, archivos = sys.argv[1], sys.argv[2:]
medidas = [dict(l.split(None, 1) for l in open(a) if l.strip()) for a in archivos]
med = {f: statistics.median(float(m[f]) for m in medidas)
       for f in ["estatica", "modal", "sismo", "memoriaPicoMB"]}
casos = int(medidas[0]["casosSismicos"])
razon = (med["modal"] + med["sismo"]) / med["estatica"]
limite = 4 if casos else 3
print(f"~{nominal} nudos: nudos {medidas[0]['nudos'].strip()} barras {medidas[0]['barras'].strip()}")
print(f"  solución estática {med['estatica']:.2f} s, {medidas[0]['modos'].strip()} modos {med['modal']:.2f} s"
      + (f", {casos} casos sísmicos {med['sismo']:.2f} s" if casos else "")
      + f", razón {razon:.2f} ({'cumple' if razon < limite else 'NO cumple'} < {limite}), "
      f"memoria pico {med['memoriaPicoMB']:.0f} MB, mediana de {len(medidas)}")
print(f"  frecuencias (Hz): {medidas[0]['frecuencias'].strip()}")
PY
    rm -f "$TMP"/medida*.txt
done
