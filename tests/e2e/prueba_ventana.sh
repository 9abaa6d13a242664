#!/usr/bin/env bash
# The real window under a private X server, started on the example portal: typed
# commands with a Backspace, a combination switched on, orbit and zoom, F5 on the
# same file (the view must not move), '+' on the diagram, Alt+T, F5 after the file
# became a larger space frame, Shift with '+' on the node numbers, then Escape.
# F5 also reads the display scales again, so '+' comes after the unchanged reload.
#   prueba_ventana.sh VELMORA3D LECTORDXF RAIZ
set -u
VELMORA=$(realpath "$1")
RAIZ=$(realpath "$3")
DRIVER="$RAIZ/tests/e2e/conducirVisor.sh"

source "$RAIZ/tests/e2e/comunVentana.sh"
prepararVentana "prueba de la ventana real" portico.txt Xvfb xdotool import compare convert stdbuf

# The window is 1000 x 800; the console lines are in its bottom 80 rows.
SOBRE_CONSOLA=1000x720+0+0

# The plane portal (4 nodes, 3 members) becomes a space frame of 6 nodes and 5 members.
EDITAR="cp '$RAIZ/tests/modelos/visor_portico.txt' modelo.txt"

bash "$DRIVER" s "$VELMORA" modelo.txt -- \
    esperar:'OK$' pausa:0.5 captura:inicio \
    teclear:plotM captura:tecleo \
    tecla:BackSpace teclear:My tecla:Return captura:my \
    escribir:combo escribir:ELU2 captura:combo \
    arrastrar:medio:80:0 rueda:arriba captura:movida \
    cpu:3 \
    tecla:F5 esperar:Reinicio pausa:1 captura:igual \
    tecla:KP_Add captura:mas tecla:alt+t captura:sinValores \
    ejecutar:"$EDITAR" tecla:F5 esperar:'Num Nudos = 6' pausa:1 captura:recarga \
    escribir:plotMy escribir:tagNudos captura:etiquetas tecla:shift+KP_Add captura:texto \
    tecla:Escape > s.log 2>&1
rc=$?
cat s.log
if [ "$rc" != 0 ]; then
    echo "FALLA: el conductor terminó con $rc"; cat s/stdout.txt s/stderr.txt 2>/dev/null; exit 1
fi
[ "$(cat s/estado 2>/dev/null)" = 0 ] || falla "Escape no terminó el programa con estado 0"

grep -q 'OK' s/stdout.txt || falla "faltan las líneas OK de la lectura"
[ "$(grep -c -- '------------------------Reinicio del programa------------------' s/stdout.txt)" = 2 ] ||
    falla "falta el aviso de reinicio por cada F5"
[ "$(grep -c 'Num Nudos = 4' s/stdout.txt)" = 2 ] || falla "la primera lectura o el primer F5 no leyó 4 nudos"

d=$(diferencia inicio tecleo);                 [ "$d" -gt 0 ] || falla "lo tecleado no se ve"
d=$(diferencia inicio tecleo $SOBRE_CONSOLA);  [ "$d" = 0 ] || falla "teclear cambió algo fuera de la consola ($d px)"
d=$(diferencia inicio my $SOBRE_CONSOLA);      [ "$d" = 0 ] || falla "plotMy sin combos dibujó algo ($d px)"
d=$(diferencia my combo $SOBRE_CONSOLA);       [ "$d" -gt 500 ] || falla "activar ELU2 no dibujó el diagrama ($d px)"
d=$(diferencia combo movida);                  [ "$d" -gt 500 ] || falla "orbitar y acercar no movió la vista ($d px)"
d=$(diferencia movida igual);                  [ "$d" = 0 ] || falla "F5 con el mismo archivo cambió la vista ($d px)"
d=$(diferencia igual mas $SOBRE_CONSOLA);      [ "$d" -gt 0 ] || falla "'+' no agrandó el diagrama"
d=$(diferencia mas sinValores $SOBRE_CONSOLA); [ "$d" -gt 0 ] || falla "Alt+T no quitó los valores"
d=$(diferencia sinValores recarga $SOBRE_CONSOLA);   [ "$d" -gt 500 ] || falla "F5 no mostró el modelo editado ($d px)"
# No diagram is on: '+' with Shift can only have changed the node numbers.
d=$(diferencia etiquetas texto $SOBRE_CONSOLA); [ "$d" -gt 0 ] || falla "Shift con '+' no agrandó el texto"

# The bright name of the active combination in the overlay's top right corner.
verde=$(convert s/combo.png -crop 200x60+800+0 +repage -fill black +opaque '#00FF33' \
        -fill white -opaque '#00FF33' -format '%[fx:round(mean*w*h)]' info:)
[ "$verde" -gt 0 ] || falla "el combo activo no se ve resaltado"

echo "CPU del bucle de espera (fracción de un núcleo): $(cat s/cpu.txt 2>/dev/null)"
if [ "$fallos" -gt 0 ]; then
    cp -r s "${TMPDIR:-/tmp}/prueba_ventana.$$" && echo "capturas en ${TMPDIR:-/tmp}/prueba_ventana.$$"
    exit 1
fi
echo "prueba_ventana: todo bien"
