#!/usr/bin/env bash
# The real window for real work: F5 on a file that became a mechanism, on a
# missing file and on one with an error of input (a combination naming an
# unknown load case) shows the failure in red at the top left, a good F5
# clears it;
# "captura" writes a PNG of the window's size; nothing is drawn while idle.
#   prueba_ventanaTrabajo.sh VELMORA3D LECTORDXF RAIZ
set -u
VELMORA=$(realpath "$1")
RAIZ=$(realpath "$3")
DRIVER="$RAIZ/tests/e2e/conducirVisor.sh"

source "$RAIZ/tests/e2e/comunVentana.sh"
prepararVentana "prueba de la ventana de trabajo" portico.txt Xvfb xdotool import convert identify stdbuf

# Pixels of the failure colour (255, 51, 51) in the top left of a screenshot.
rojos() {
    convert "s/$1.png" -crop 600x200+0+0 +repage -fill black +opaque '#FF3333' \
        -fill white -opaque '#FF3333' -format '%[fx:round(mean*w*h)]' info:
}

MECANISMO="cp '$RAIZ/tests/modelos/solver_mecanismo.txt' modelo.txt"
BUENO="cp '$RAIZ/ejemplos/portico.txt' modelo.txt"
ERRONEO="$BUENO; echo combo: MAL 1.0 VIBA >> modelo.txt"

bash "$DRIVER" s "$VELMORA" modelo.txt -- \
    esperar:'OK$' pausa:0.5 captura:inicio cpu:3 \
    ejecutar:"$MECANISMO" tecla:F5 esperar:'no se puede resolver' pausa:1 captura:mecanismo \
    ejecutar:"rm modelo.txt" tecla:F5 esperar:'No se puede leer' pausa:1 captura:sinArchivo \
    ejecutar:"$ERRONEO" tecla:F5 esperar:'nombra el caso VIBA' pausa:1 captura:errorDeDatos \
    ejecutar:"$BUENO" tecla:F5 esperar:'Num Nudos = 4' pausa:1 captura:bueno \
    escribir:"captura foto.png" pausa:1 tecla:Escape > s.log 2>&1
rc=$?
cat s.log
if [ "$rc" != 0 ]; then
    echo "FALLA: el conductor terminó con $rc"; cat s/stdout.txt s/stderr.txt 2>/dev/null; exit 1
fi
[ "$(cat s/estado 2>/dev/null)" = 0 ] || falla "Escape no terminó el programa con estado 0"

[ "$(rojos inicio)" = 0 ] || falla "un modelo bueno muestra un fallo"
[ "$(rojos mecanismo)" -gt 50 ] || falla "el mecanismo no se ve en rojo"
[ "$(rojos sinArchivo)" -gt 50 ] || falla "el archivo que falta no se ve en rojo"
[ "$(rojos errorDeDatos)" -gt 50 ] || falla "el error de datos no se ve en rojo"
[ "$(rojos bueno)" = 0 ] || falla "el F5 bueno no borró el fallo"
[ -f foto.png ] || falla "captura no escribió foto.png"
[ "$(identify -format '%wx%h' foto.png 2>/dev/null)" = 1000x800 ] ||
    falla "la captura no tiene el tamaño de la ventana"
cpu=$(cat s/cpu.txt 2>/dev/null || echo 1)
awk -v c="$cpu" 'BEGIN { exit !(c < 0.05) }' || falla "en reposo usa $cpu de un núcleo"

echo "CPU en reposo (fracción de un núcleo): $cpu"
if [ "$fallos" -gt 0 ]; then
    cp -r s "${TMPDIR:-/tmp}/prueba_ventanaTrabajo.$$" && echo "capturas en ${TMPDIR:-/tmp}/prueba_ventanaTrabajo.$$"
    exit 1
fi
echo "prueba_ventanaTrabajo: todo bien"
