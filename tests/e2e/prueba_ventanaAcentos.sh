#!/usr/bin/env bash
# Accented names typed into the real window: the example building with a
# combination called SÍSMICO added. The Í typed with Shift reaches the command
# line as itself (not as the '?' a byte outside UTF-8 would show), Enter switches
# SÍSMICO on; Up twice brings the name back from the history and Enter switches
# it off; "sísmico", typed in small letters, switches it on again.
#   prueba_ventanaAcentos.sh VELMORA3D LECTORDXF RAIZ
set -u
VELMORA=$(realpath "$1")
RAIZ=$(realpath "$3")
DRIVER="$RAIZ/tests/e2e/conducirVisor.sh"

source "$RAIZ/tests/e2e/comunVentana.sh"
prepararVentana "prueba de los nombres con acentos" edificio.txt Xvfb xdotool import compare convert stdbuf
echo "combo: SÍSMICO  1.0 D  0.3 L  1.0 WX" >> modelo.txt

SOBRE_CONSOLA=1000x720+0+0  # the console lines are in the window's bottom 80 rows
LINEA=400x20+0+780          # the command line

# xdotool types a capital outside the keymap as its small letter: the Í goes as
# Shift with the key, as a Spanish keyboard gives it. The pauses leave a
# sanitized build on a loaded machine time to draw before each capture.
bash "$DRIVER" s "$VELMORA" modelo.txt -- \
    esperar:'OK$' pausa:0.5 escribir:plotMy pausa:1 captura:sinCombo escribir:combo \
    teclear:'S?SMICO' pausa:0.5 captura:pregunta \
    tecla:BackSpace tecla:BackSpace tecla:BackSpace tecla:BackSpace tecla:BackSpace \
    tecla:BackSpace tecla:shift+Iacute teclear:SMICO pausa:0.5 captura:acento \
    tecla:Return pausa:3 captura:encendido \
    escribir:combo tecla:Up tecla:Up pausa:0.5 captura:historia tecla:Return pausa:3 \
    captura:apagado escribir:combo escribir:sísmico pausa:3 captura:minusculas \
    tecla:Escape > s.log 2>&1
rc=$?
cat s.log
if [ "$rc" != 0 ]; then
    echo "FALLA: el conductor terminó con $rc"; cat s/stdout.txt s/stderr.txt 2>/dev/null; exit 1
fi
[ "$(cat s/estado 2>/dev/null)" = 0 ] || falla "Escape no terminó el programa con estado 0"

d=$(diferencia pregunta acento $LINEA);           [ "$d" -gt 0 ] || falla "la Í se ve como '?'"
d=$(diferencia acento historia $LINEA);           [ "$d" = 0 ] || falla "Arriba no trajo SÍSMICO ($d px)"
d=$(diferencia sinCombo encendido $SOBRE_CONSOLA); [ "$d" -gt 500 ] || falla "SÍSMICO no se activó ($d px)"
d=$(diferencia sinCombo apagado $SOBRE_CONSOLA);  [ "$d" = 0 ] || falla "SÍSMICO traído de la historia no se desactivó ($d px)"
d=$(diferencia encendido minusculas $SOBRE_CONSOLA); [ "$d" = 0 ] || falla "sísmico no activó SÍSMICO ($d px)"

if [ "$fallos" -gt 0 ]; then
    cp -r s "${TMPDIR:-/tmp}/prueba_ventanaAcentos.$$" && echo "capturas en ${TMPDIR:-/tmp}/prueba_ventanaAcentos.$$"
    exit 1
fi
echo "prueba_ventanaAcentos: todo bien"
