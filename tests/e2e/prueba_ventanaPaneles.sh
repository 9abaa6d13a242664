#!/usr/bin/env bash
# The panels in the real window, on the example portal with 150 combinations: the
# 140th found with the combinations panel's filter and switched on there (the
# console's switches reach the first 100), the My diagram and its legend, the
# filter's keys kept out of the console, Alt+P hiding the panels, "captura" with
# and without them, and no frame drawn while nothing happens.
#   prueba_ventanaPaneles.sh VELMORA3D LECTORDXF RAIZ
set -u
VELMORA=$(realpath "$1")
RAIZ=$(realpath "$3")
DRIVER="$RAIZ/tests/e2e/conducirVisor.sh"

source "$RAIZ/tests/e2e/comunVentana.sh"
prepararVentana "paneles de la ventana" portico.txt Xvfb xdotool import compare convert stdbuf
for j in $(seq 0 149); do echo "combo: C$j  1.0 D  $((j % 3)).0 L"; done >> modelo.txt

# The combinations panel first shows at (8, 150): its filter field under the
# title bar, the first row's switch under the column headings.
FILTRO=200:178
PRIMERA_FILA=25:246
CONSOLA=1000x80+0+720
ESCENA=560x640+420+60   # right of the panel, above the console

bash "$DRIVER" s "$VELMORA" modelo.txt -- \
    esperar:'OK$' pausa:0.5 captura:inicio \
    clic:$FILTRO teclear:C139 tecla:Return captura:filtrado \
    clic:$PRIMERA_FILA escribir:plotMy pausa:0.5 captura:dibujado \
    cpu:2 \
    tecla:alt+p captura:sinPaneles \
    escribir:"captura vista.png" escribir:"captura completa todo.png" pausa:0.5 \
    tecla:Escape > s.log 2>&1
rc=$?
cat s.log
if [ "$rc" != 0 ]; then
    echo "FALLA: el conductor terminó con $rc"; cat s/stdout.txt s/stderr.txt 2>/dev/null; exit 1
fi
[ "$(cat s/estado 2>/dev/null)" = 0 ] || falla "Escape no terminó el programa con estado 0"

d=$(diferencia inicio filtrado $CONSOLA); [ "$d" = 0 ] || falla "lo tecleado en el filtro llegó a la consola ($d px)"
d=$(diferencia inicio filtrado 380x120+8+150); [ "$d" -gt 0 ] || falla "el filtro no cambió la lista"
d=$(diferencia filtrado dibujado $ESCENA); [ "$d" -gt 500 ] || falla "el combo 140 no dibujó el diagrama ($d px)"
d=$(diferencia dibujado sinPaneles 380x400+8+150); [ "$d" -gt 1000 ] || falla "Alt+P no ocultó los paneles ($d px)"
# The legend at the bottom right, above the console, and gone with Alt+P.
d=$(diferencia dibujado sinPaneles 400x120+600+600); [ "$d" -gt 200 ] || falla "no se ve la leyenda ($d px)"
cpu=$(cat s/cpu.txt 2>/dev/null)
awk -v c="${cpu:-1}" 'BEGIN { exit !(c < 0.05) }' || falla "la ventana quieta usó $cpu de un núcleo"

# The overlay's dark bands: in the whole window's picture, not in the view's.
bandas() { convert "$1" -fill black +opaque '#1A1A1F' -fill white -opaque '#1A1A1F' \
           -format '%[fx:round(mean*w*h)]' info:; }
[ -f vista.png ] && [ -f todo.png ] || falla "captura no escribió los archivos"
[ "$(bandas vista.png)" = 0 ] || falla "captura incluyó la consola"
[ "$(bandas todo.png)" -gt 1000 ] || falla "captura completa no incluyó la consola"

if [ "$fallos" -gt 0 ]; then
    cp vista.png todo.png s/ 2>/dev/null
    cp -r s "${TMPDIR:-/tmp}/prueba_ventanaPaneles.$$" && echo "capturas en ${TMPDIR:-/tmp}/prueba_ventanaPaneles.$$"
    exit 1
fi
echo "prueba_ventanaPaneles: todo bien"
