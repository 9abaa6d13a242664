#!/bin/bash
# A drawing that cannot be read (missing, a folder, empty, not DXF) ends with a message
# naming it and a non-zero status, and leaves the output of an earlier conversion as
# it was.
# Arguments: $1 velmora3d, $2 lectorDxf, $3 source directory.
set -u
lector=$2
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
cd "$trabajo" || exit 1
printf 'nudos:\n1 0 0 0\n' > datosVelmora3d.txt
cp datosVelmora3d.txt previo.txt
mkdir carpeta.dxf
: > vacio.dxf
printf 'nudos:\n1 0 0 0\nLINE POINT\n' > modelo.txt

for ruta in no_existe.dxf carpeta.dxf vacio.dxf modelo.txt; do
    "$lector" "$ruta" > consola.txt
    estado=$?
    [ "$estado" -ne 0 ] || { echo "$ruta: estado 0 con un dibujo ilegible"; exit 1; }
    grep -q "\"$ruta\"" consola.txt || { echo "$ruta: el mensaje no nombra el archivo"; cat consola.txt; exit 1; }
    cmp -s datosVelmora3d.txt previo.txt || { echo "$ruta: datosVelmora3d.txt fue modificado"; exit 1; }
done
echo "dibujos ilegibles rechazados sin tocar la salida previa"
