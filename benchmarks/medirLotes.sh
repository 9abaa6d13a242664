#!/usr/bin/env bash
# Times the batch mode end to end, as a user runs it: velmora3d reads the
# 2,156-node, 5,600-member building of generarEdificio.py (13 x 13 bays, 10
# storeys) with COMBINACIONES load combinations, solves it and writes the
# tables TABLAS asks for (envolventes by default: three small tables, which the
# program forms taking the members' results one member at a time), with its
# summary to /dev/null. Measured by /usr/bin/time for each of REPETICIONES
# runs: wall-clock time, processor time (user + system, every thread) and peak
# memory (largest resident set); then the model's size and the medians. On a
# machine shared with other work the processor time is the steadier figure.
#   bash benchmarks/medirLotes.sh [CARPETA_DE_BUILD] [REPETICIONES] [COMBINACIONES] [TABLAS]
set -euo pipefail
DIR=$(cd "$(dirname "$0")" && pwd)
BUILD=${1:-build}
REPETICIONES=${2:-5}
COMBINACIONES=${3:-300}
TABLAS=${4:-envolventes}
VELMORA="$BUILD/velmora3d"
[ -x "$VELMORA" ] || { echo "Falta $VELMORA: compile primero (cmake --build $BUILD --target velmora3d)"; exit 1; }
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

python3 "$DIR/generarEdificio.py" 13 13 10 "$TMP/edificio.txt" "$COMBINACIONES"
for r in $(seq "$REPETICIONES"); do
    rm -rf "$TMP/tablas"
    /usr/bin/time -f "%e %U %S %M" -o "$TMP/tiempo$r.txt" \
        "$VELMORA" "$TMP/edificio.txt" --resultados "$TMP/tablas" --tablas "$TABLAS" > /dev/null
done
python3 - "$TMP/edificio.txt" "$TABLAS" "$TMP"/tiempo*.txt <<'PY'
import statistics, sys
modelo, tablas, archivos = sys.argv[1], sys.argv[2], sys.argv[3:]
bloques = {"nudos:": 0, "barras:": 0, "combo:": 0}
actual = None
for linea in open(modelo):
    palabras = linea.split()
    if palabras and palabras[0] in bloques:
        actual = palabras[0]
        if actual == "combo:":
            bloques[actual] += 1
    elif palabras and actual in ("nudos:", "barras:") and palabras[0].isdigit():
        bloques[actual] += 1
    else:
        actual = None
medidas = [tuple(float(v) for v in open(a).read().split()) for a in archivos]
for reloj, usuario, sistema, memoria in medidas:
    print(f"  reloj {reloj:.2f} s   cpu {usuario + sistema:.2f} s (usuario {usuario:.2f}, sistema {sistema:.2f})   memoria {memoria / 1024:.0f} MB")
print(f"edificio de {bloques['nudos:']} nudos, {bloques['barras:']} barras, "
      f"{bloques['combo:']} combinaciones, --tablas {tablas}: "
      f"mediana reloj {statistics.median(m[0] for m in medidas):.2f} s, "
      f"cpu {statistics.median(m[1] + m[2] for m in medidas):.2f} s, "
      f"memoria {statistics.median(m[3] for m in medidas) / 1024:.0f} MB")
PY
