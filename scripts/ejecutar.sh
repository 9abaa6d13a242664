#!/usr/bin/env bash
# Installs what building and running needs (not what only the tests need),
# builds the two programs (not the tests) and runs velmora3d on a model.
#   scripts/ejecutar.sh [MODELO.txt] [opciones de velmora3d...]
# Without a graphical display, and without options of their own, the results are
# still shown: the batch mode writes the tables into build/resultados/MODELO and
# prints the summary.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)

bash "$raiz/scripts/instalar-dependencias.sh"
bash "$raiz/scripts/compilar.sh" normal velmora3d lectorDxf

velmora="$raiz/build/velmora3d"
[ $# -gt 0 ] || set -- "$raiz/ejemplos/portico.txt"

resultadosSinVentana() {
    local nombre carpeta
    nombre=$(basename "$1")
    carpeta="$raiz/build/resultados/${nombre%.*}"
    echo "Sin pantalla gráfica: se resuelve en modo por lotes y las tablas quedan en $carpeta"
    exec "$velmora" "$1" --resultados "$carpeta"
}

if [ $# -gt 1 ] || [[ $1 == -* ]]; then
    exec "$velmora" "$@"
fi
if [ -z "${DISPLAY:-}" ]; then
    resultadosSinVentana "$1"
fi
# DISPLAY is set but the server may still refuse the window: status 3
# (salidaSinPantalla in modelo/codigosSalida.h).
estado=0
"$velmora" "$1" || estado=$?
[ "$estado" -eq 3 ] || exit "$estado"
resultadosSinVentana "$1"
