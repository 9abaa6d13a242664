#!/usr/bin/env bash
# Without any X display the program analyses the model, says in one line how to get
# the results without a window, and ends with a non-zero status instead of crashing.
#   prueba_ventanaSinPantalla.sh VELMORA3D LECTORDXF RAIZ
set -u
VELMORA=$(realpath "$1")
RAIZ=$(realpath "$3")
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
cd "$DIR" || exit 1

salida=$(env -u DISPLAY -u WAYLAND_DISPLAY "$VELMORA" "$RAIZ/tests/modelos/visor_portico.txt" 2>&1)
estado=$?
echo "$salida" | tail -3
fallos=0
[ "$estado" -ne 0 ] || { echo "FALLA: terminó con estado 0 sin pantalla"; fallos=1; }
[ "$estado" -lt 128 ] || { echo "FALLA: terminó por una señal ($estado)"; fallos=1; }
echo "$salida" | grep -q 'lectura de nudos OK' || { echo "FALLA: no analizó el modelo"; fallos=1; }
[ "$(echo "$salida" | grep -c -- '--resultados')" = 1 ] ||
    { echo "FALLA: falta la línea que indica --resultados"; fallos=1; }
exit $fallos
