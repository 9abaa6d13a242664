#!/usr/bin/env bash
# The real window shows what the reading warned about and keeps the values of
# two combinations apart: the example portal with a mistyped tag added starts
# with the warning count in orange at the top left; "avisos" lists the warning
# there and a second "avisos" closes the list; with two combinations switched
# on, plotR writes the reactions of the first in red and those of the second in
# its hue, below them, without covering them; F5 on the file mended leaves
# nothing to count. The axes are off, so that red is the reactions only.
#   prueba_ventanaValores.sh VELMORA3D LECTORDXF RAIZ
set -u
VELMORA=$(realpath "$1")
RAIZ=$(realpath "$3")
DRIVER="$RAIZ/tests/e2e/conducirVisor.sh"

source "$RAIZ/tests/e2e/comunVentana.sh"
prepararVentana "prueba de los valores de la ventana" portico.txt Xvfb xdotool import convert stdbuf

cp modelo.txt bueno.txt
echo "distribuidaLoclY: L -5 -5  2" >> modelo.txt

# Pixels of a colour (within 2 %) in a crop of a screenshot.
pixeles() {
    convert "s/$1.png" -crop "$3" +repage -fuzz 2% -fill black +opaque "$2" \
        -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
}
ARRIBA=800x300+0+0  # the top left, left of the combination list
MODELO=1000x720+0+0 # all but the console
NARANJA='#FF8C1A'   # the count (1, 0.55, 0.1)
LISTA='#FFCC8C'     # the list (1, 0.8, 0.55)
ROJO='#FF0000'      # the first combination's reactions
TONO='#33CCFF'      # the second combination's hue (0.2, 0.8, 1)

bash "$DRIVER" s "$VELMORA" modelo.txt -- \
    esperar:'OK$' pausa:0.5 captura:inicio \
    escribir:avisos pausa:0.3 captura:lista escribir:avisos pausa:0.3 captura:cerrada \
    escribir:plotEjes escribir:combo escribir:ELU1 escribir:plotR pausa:0.3 captura:uno \
    escribir:combo escribir:ELU3 pausa:0.3 captura:dos \
    ejecutar:"cp bueno.txt modelo.txt" tecla:F5 esperar:Reinicio pausa:1 captura:arreglado \
    tecla:Escape > s.log 2>&1
rc=$?
cat s.log
if [ "$rc" != 0 ]; then
    echo "FALLA: el conductor terminó con $rc"; cat s/stdout.txt s/stderr.txt 2>/dev/null; exit 1
fi
[ "$(cat s/estado 2>/dev/null)" = 0 ] || falla "Escape no terminó el programa con estado 0"
grep -q 'distribuidaLoclY' s/stdout.txt || falla "la terminal no recibió la advertencia"

[ "$(pixeles inicio $NARANJA $ARRIBA)" -gt 50 ] || falla "no se ve la cuenta de advertencias"
[ "$(pixeles lista $LISTA $ARRIBA)" -gt 200 ] || falla "avisos no lista la advertencia"
[ "$(pixeles cerrada $LISTA $ARRIBA)" = 0 ] || falla "el segundo avisos no cerró la lista"
[ "$(pixeles cerrada $NARANJA $ARRIBA)" -gt 50 ] || falla "la cuenta no volvió al cerrar la lista"
rojoUno=$(pixeles uno $ROJO $MODELO)
[ "$rojoUno" -gt 100 ] || falla "plotR no escribe las reacciones"
[ "$(pixeles uno $TONO $MODELO)" = 0 ] || falla "un solo combo se dibuja en el tono del segundo"
# The second combination's block goes under the first's: every red pixel stays.
[ "$(pixeles dos $ROJO $MODELO)" = "$rojoUno" ] || falla "las reacciones del segundo combo tapan las del primero"
[ "$(pixeles dos $TONO $MODELO)" -gt 100 ] || falla "no se ven las reacciones del segundo combo"
[ "$(pixeles arreglado $NARANJA $ARRIBA)" = 0 ] || falla "el F5 con el archivo arreglado sigue contando advertencias"

if [ "$fallos" -gt 0 ]; then
    cp -r s "${TMPDIR:-/tmp}/prueba_ventanaValores.$$" && echo "capturas en ${TMPDIR:-/tmp}/prueba_ventanaValores.$$"
    exit 1
fi
echo "prueba_ventanaValores: todo bien"
