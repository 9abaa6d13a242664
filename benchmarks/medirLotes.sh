#!/usr/bin/env bash
# Times the batch mode end to end, as a user runs it: velmora3d loads, solves
# and writes the envelope tables of the 2,000-node building with 300 load
# combinations. Prints each run's wall-clock and processor time, the median,
# and the peak memory.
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
python3 - "$COMBINACIONES" "$TABLAS" "$TMP"/tiempo*.txt <<'PY'
import statistics, sys
combinaciones, tablas, archivos = sys.argv[1], sys.argv[2], sys.argv[3:]
medidas = [tuple(float(v) for v in open(a).read().split()) for a in archivos]
for reloj, usuario, sistema, memoria in medidas:
    print(f"  reloj {reloj:.2f} s   cpu {usuario + sistema:.2f} s (usuario {usuario:.2f}, sistema {sistema:.2f})   memoria {memoria / 1024:.0f} MB")
print(f"edificio de 2.156 nudos, {combinaciones} combinaciones, --tablas {tablas}: "
      f"mediana reloj {statistics.median(m[0] for m in medidas):.2f} s, "
      f"cpu {statistics.median(m[1] + m[2] for m in medidas):.2f} s")
PY
