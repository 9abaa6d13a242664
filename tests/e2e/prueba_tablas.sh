#!/usr/bin/env bash
# --tablas chooses which tables the batch mode writes: completas (the default,
# the same files and bytes as without the option), envolventes, todas (both,
# the same bytes as the two runs) or ninguna;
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

ejecutar ambas --tablas todas || falla "--tablas todas: código de salida $?"
for t in $completas; do
    cmp -s "$TMP/completas/salida/$t" "$TMP/ambas/salida/$t" || falla "todas: $t difiere de completas"
done
for t in $envolventes; do
    cmp -s "$TMP/env/salida/$t" "$TMP/ambas/salida/$t" || falla "todas: $t difiere de envolventes"
done
[ "$(ls "$TMP/ambas/salida" | wc -l)" -eq 7 ] || falla "todas: $(archivos ambas)"
# Both tables written: the summary gives the exact extremes, as with envolventes.
cmp -s "$TMP/env/resumen.txt" <(sed 's/desplazamientos.csv, reacciones.csv, fuerzasExtremos.csv, solicitaciones.csv$/XX/' "$TMP/ambas/resumen.txt" | grep -v "^Tablas de resultados escritas en salida: XX") ||
    falla "todas: el resumen difiere del de envolventes"

ejecutar nada --tablas ninguna --informe || falla "--tablas ninguna: código de salida $?"
[ "$(archivos nada)" = "informe.html " ] || falla "ninguna con --informe: $(archivos nada)"

# Bad command lines: exit status 2, a message, nothing written.
for opciones in "--resultados x --tablas todo" "--resultados x --tablas" "--informe" \
                "--vtk m.vtu" "--resultados x --vtk"; do
    (cd "$TMP" && "$VELMORA" "$MODELO" $opciones > mala.txt)
    rc=$?
    [ "$rc" -eq 2 ] || falla "'$opciones': código de salida $rc, se esperaba 2"
    [ -s "$TMP/mala.txt" ] || falla "'$opciones': sin mensaje"
    [ ! -e "$TMP/x" ] || falla "'$opciones': se creó la carpeta"
done
grep -q "completas, envolventes, todas o ninguna" <(cd "$TMP" && "$VELMORA" "$MODELO" --resultados x --tablas todo) ||
    falla "el mensaje no dice los valores de --tablas"

[ "$fallos" -eq 0 ] && echo "prueba_tablas: correcto"
exit "$fallos"
