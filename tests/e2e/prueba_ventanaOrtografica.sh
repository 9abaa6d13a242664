#!/usr/bin/env bash
# The standard views are orthographic in the real window: the example building
# seen with vistaFrente shows its front frame alone and its back frame alone on
# exactly the same pixels, while in perspective the back frame is drawn smaller,
# inside the front one. The whole building from the front shows no more than
# its front frame: the frames behind, their supports and the beams seen end-on
# all fall on its pixels.
#   prueba_ventanaOrtografica.sh VELMORA3D LECTORDXF RAIZ
set -u
VELMORA=$(realpath "$1")
RAIZ=$(realpath "$3")
DRIVER="$RAIZ/tests/e2e/conducirVisor.sh"

source "$RAIZ/tests/e2e/comunVentana.sh"
prepararVentana "prueba de la vista ortográfica" edificio.txt Xvfb xdotool import compare convert stdbuf

SOBRE_CONSOLA=1000x720+0+0  # the console lines are in the window's bottom 80 rows
DELANTE="1 2 3 10 11 12 101 102 107 108"  # the frame at y = 0
DETRAS="7 8 9 16 17 18 105 106 111 112"   # the frame at y = 8

bash "$DRIVER" s "$VELMORA" modelo.txt -- \
    esperar:'OK$' pausa:0.5 escribir:vistaFrente captura:todo \
    escribir:aislar escribir:"$DELANTE" captura:delante \
    escribir:aislar escribir:"$DETRAS" captura:detras \
    escribir:perspectiva captura:detrasPerspectiva \
    escribir:aislar escribir:"$DELANTE" captura:delantePerspectiva \
    tecla:Escape > s.log 2>&1
rc=$?
cat s.log
if [ "$rc" != 0 ]; then
    echo "FALLA: el conductor terminó con $rc"; cat s/stdout.txt s/stderr.txt 2>/dev/null; exit 1
fi
[ "$(cat s/estado 2>/dev/null)" = 0 ] || falla "Escape no terminó el programa con estado 0"

d=$(diferencia delante detras $SOBRE_CONSOLA)
[ "$d" = 0 ] || falla "de frente, el pórtico de atrás no cae en los píxeles del de delante ($d px)"
d=$(diferencia delantePerspectiva detrasPerspectiva $SOBRE_CONSOLA)
[ "$d" -gt 500 ] || falla "en perspectiva los dos pórticos se ven iguales ($d px)"
d=$(diferencia todo delante $SOBRE_CONSOLA)
[ "$d" = 0 ] || falla "el edificio entero de frente no se reduce a su pórtico de delante ($d px)"
d=$(diferencia delante delantePerspectiva $SOBRE_CONSOLA)
[ "$d" -gt 500 ] || falla "perspectiva no cambió la proyección ($d px)"

if [ "$fallos" -gt 0 ]; then
    cp -r s "${TMPDIR:-/tmp}/prueba_ventanaOrtografica.$$" && echo "capturas en ${TMPDIR:-/tmp}/prueba_ventanaOrtografica.$$"
    exit 1
fi
echo "prueba_ventanaOrtografica: todo bien"
