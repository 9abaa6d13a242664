#!/usr/bin/env bash
# The mode animation in the real window under a private X server: "plotModo"
# and a mode number start it, the frames keep coming while it runs (three
# screenshots cannot all show the same phase), the top left corner names the
# mode, and the same mode number again stops it and leaves the view as it began.
#   prueba_ventanaModo.sh VELMORA3D LECTORDXF RAIZ
set -u
VELMORA=$(realpath "$1")
RAIZ=$(realpath "$3")
DRIVER="$RAIZ/tests/e2e/conducirVisor.sh"

source "$RAIZ/tests/e2e/comunVentana.sh"
prepararVentana "prueba de la animación de modos" portico_modos.txt Xvfb xdotool import compare convert stdbuf

SOBRE_CONSOLA=1000x720+0+0  # the console lines are in the window's bottom 80 rows

bash "$DRIVER" s "$VELMORA" modelo.txt -- \
    esperar:'análisis modal OK' pausa:0.5 captura:inicio \
    escribir:plotModo escribir:1 pausa:0.3 captura:a pausa:0.35 captura:b pausa:0.35 captura:c \
    escribir:plotModo escribir:1 pausa:0.5 captura:parado \
    tecla:Escape > s.log 2>&1
rc=$?
cat s.log
if [ "$rc" != 0 ]; then
    echo "FALLA: el conductor terminó con $rc"; cat s/stdout.txt s/stderr.txt 2>/dev/null; exit 1
fi
[ "$(cat s/estado 2>/dev/null)" = 0 ] || falla "Escape no terminó el programa con estado 0"

d1=$(diferencia a b $SOBRE_CONSOLA)
d2=$(diferencia b c $SOBRE_CONSOLA)
[ "$d1" -gt 0 ] || [ "$d2" -gt 0 ] || falla "la animación no avanza entre cuadros ($d1, $d2 px)"
d=$(diferencia inicio a $SOBRE_CONSOLA); [ "$d" -gt 500 ] || falla "el modo no se dibuja ($d px)"
d=$(diferencia inicio parado $SOBRE_CONSOLA); [ "$d" = 0 ] || falla "al detener el modo la vista no volvió a la inicial ($d px)"
verde=$(convert s/b.png -crop 400x40+0+0 +repage -fill black +opaque '#00FF00' \
        -fill white -opaque '#00FF00' -format '%[fx:round(mean*w*h)]' info:)
[ "$verde" -gt 0 ] || falla "falta el rótulo del modo arriba a la izquierda"

if [ "$fallos" -gt 0 ]; then
    cp -r s "${TMPDIR:-/tmp}/prueba_ventanaModo.$$" && echo "capturas en ${TMPDIR:-/tmp}/prueba_ventanaModo.$$"
    exit 1
fi
echo "prueba_ventanaModo: todo bien"
