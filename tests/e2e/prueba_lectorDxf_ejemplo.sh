#!/bin/bash
# The example drawing converts into the skeleton that ejemplos/portico_dxf.txt
# completes (the same file once its two section placeholder lines are filled in), and
# the completed file loads in velmora3d without any warning.
# Arguments: $1 velmora3d, $2 lectorDxf, $3 source directory.
set -u
velmora=$1
lector=$2
ejemplos=$3/ejemplos
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
cd "$trabajo" || exit 1

"$lector" "$ejemplos/portico.dxf" > consola.txt || { echo "lectorDxf falló"; cat consola.txt; exit 1; }
awk '/^seccionGenerica:$/ { fila = NR + 2 }
     NR == fila { print "area inerciaY inerciaZ modJ modElas poisson pesoEspecifico"; next }
     { print }' "$ejemplos/portico_dxf.txt" | head -n "$(wc -l < datosVelmora3d.txt)" > esqueleto.txt
cmp esqueleto.txt datosVelmora3d.txt || { echo "portico_dxf.txt no completa la conversión de portico.dxf"; diff esqueleto.txt datosVelmora3d.txt; exit 1; }

# Without a screen velmora3d loads and solves, then stops before opening its window.
env -u DISPLAY "$velmora" "$ejemplos/portico_dxf.txt" > carga.txt 2>&1
if grep -qi "advertencia\|error\|faltan" carga.txt; then
    echo "velmora3d avisó al cargar el ejemplo:"; cat carga.txt; exit 1
fi
grep -q "Num Nudos = 8$" carga.txt && grep -q "Num Barras = 8$" carga.txt \
    || { echo "el ejemplo no cargó sus 8 nudos y 8 barras:"; cat carga.txt; exit 1; }
echo "ejemplo convertido, completado y cargado sin avisos"
