#!/bin/bash
# lectorDxf on a drawing laid out as CAD programs write entities without optional
# groups: console and datosVelmora3d.txt byte for byte as expected (the expected
# files were worked out by hand from the drawing).
# Arguments: $1 velmora3d, $2 lectorDxf, $3 source directory.
set -u
lector=$2
fixturas=$3/tests/dxf/fixturas
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
cd "$trabajo" || exit 1

"$lector" "$fixturas/dibujo_r2000.dxf" > consola.txt
estado=$?
[ "$estado" -eq 0 ] || { echo "lectorDxf terminó con estado $estado"; exit 1; }
cmp consola.txt "$fixturas/dibujo_r2000.consola.txt" || { diff consola.txt "$fixturas/dibujo_r2000.consola.txt"; exit 1; }
cmp datosVelmora3d.txt "$fixturas/dibujo_r2000.datosVelmora3d.txt" || { diff datosVelmora3d.txt "$fixturas/dibujo_r2000.datosVelmora3d.txt"; exit 1; }
echo "consola y datosVelmora3d.txt idénticos a lo esperado"
