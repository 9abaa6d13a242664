#!/usr/bin/env bash
# Viewer benchmark under a private Xvfb (software rendering): frames per second
# while orbiting, by model size and mode, the time to the first frame, and the
# CPU the program uses while nothing changes.
#   bash benchmarks/visor_fps.sh [BUILD] [CUADROS]
# BUILD is a configured build directory with the targets visor_fps and velmora3d
# built (cmake --build BUILD --target visor_fps velmora3d).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
cuadros=${2:-60}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}

# Bays in X, bays in Y and storeys: about 2,000 and 20,000 nodes.
declare -A GRILLA=([2000]="13 13 10" [20000]="30 30 21")
for t in 2000 20000; do
    python3 "$raiz/benchmarks/generarEdificio.py" ${GRILLA[$t]} "$tmp/edificio$t.txt"
    for modo in modelo my; do
        xvfb-run -a -s "-screen 0 1400x1000x24" "$build/benchmarks/visor_fps" \
            "$tmp/edificio$t.txt" "$modo" "$cuadros"
    done
done

# Idle: the real program on the 2,000-node model, its CPU over 5 s once the
# first frame is up.
cd "$tmp"
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/velmora3d" edificio2000.txt > salida.txt 2>&1 &
envoltorio=$!
for _ in $(seq 120); do
    pid=$(pgrep -n -x velmora3d || true)
    [ -n "$pid" ] && grep -q 'OK$' salida.txt && break
    sleep 0.5
done
sleep 5
t0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep 5
t1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
kill "$pid" 2>/dev/null || true
wait "$envoltorio" 2>/dev/null || true
echo "reposo: $(echo "scale=3; ($t1 - $t0) / $(getconf CLK_TCK) / 5" | bc) de un núcleo (2.000 nudos, 5 s sin cambios)"
