#!/usr/bin/env bash
# --tablas chooses which tables the batch mode writes: completas (the default,
# the same files and bytes as without the option), envolventes or ninguna;
# options of the batch mode without --resultados, or a value it does not know,
# are a bad command line.
# $1 velmora3d, $2 lectorDxf (unused), $3 source folder.
set -u
VELMORA="$1"
FUENTES="$3"
source "$(dirname "$0")/comun.sh"
MODELO="$FUENTES/ejemplos/portico.txt"
completas="desplazamientos.csv fuerzasExtremos.csv reacciones.csv solicitaciones.csv"
envolventes="envolventeNudos.csv envolventeReacciones.csv envolventes.csv"

# Each run in its own folder, writing into salida/ and its summary into resumen.txt.
ejecutar() {  # name of the run, then the options after --resultados salida
    local nombre="$1"; shift
    mkdir "$TMP/$nombre"
    (cd "$TMP/$nombre" && "$VELMORA" "$MODELO" --resultados salida "$@" > resumen.txt)
}
archivos() { ls "$TMP/$1/salida" | tr '\n' ' '; }

ejecutar omision || falla "sin --tablas: código de salida $?"
ejecutar completas --tablas completas || falla "--tablas completas: código de salida $?"
diff -r "$TMP/omision" "$TMP/completas" > /dev/null ||
    falla "--tablas completas difiere de la omisión (tablas o resumen)"
[ "$(archivos omision)" = "$completas " ] || falla "por omisión: $(archivos omision)"

ejecutar env --tablas envolventes || falla "--tablas envolventes: código de salida $?"
[ "$(archivos env)" = "$envolventes " ] || falla "envolventes: $(archivos env)"
grep -q "Residuo del equilibrio global" "$TMP/env/resumen.txt" || falla "--tablas envolventes sin resumen"

ejecutar nada --tablas ninguna --informe || falla "--tablas ninguna: código de salida $?"
[ "$(archivos nada)" = "informe.html " ] || falla "ninguna con --informe: $(archivos nada)"

# Bad command lines: exit status 2, a message, nothing written.
for opciones in "--resultados x --tablas todas" "--resultados x --tablas" "--informe" \
                "--vtk m.vtu" "--resultados x --vtk"; do
    (cd "$TMP" && "$VELMORA" "$MODELO" $opciones > mala.txt)
    rc=$?
    [ "$rc" -eq 2 ] || falla "'$opciones': código de salida $rc, se esperaba 2"
    [ -s "$TMP/mala.txt" ] || falla "'$opciones': sin mensaje"
    [ ! -e "$TMP/x" ] || falla "'$opciones': se creó la carpeta"
done
grep -q "completas, envolventes o ninguna" <(cd "$TMP" && "$VELMORA" "$MODELO" --resultados x --tablas todas) ||
    falla "el mensaje no dice los valores de --tablas"

[ "$fallos" -eq 0 ] && echo "prueba_tablas: correcto"
exit "$fallos"
