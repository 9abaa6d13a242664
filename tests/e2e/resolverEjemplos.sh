#!/usr/bin/env bash
# Runs velmora3d in batch mode on every example model and keeps, per model, its
# tables and everything it printed (progress lines, warnings, summary).
#   resolverEjemplos.sh VELMORA3D RAIZ DESTINO
# Writes DESTINO/<modelo>/desplazamientos.csv, reacciones.csv, fuerzasExtremos.csv,
# solicitaciones.csv (and modos.csv, formasModales.csv for a model with modes) and
# consola.txt. Each model runs beside a copy of itself and
# is named relatively, so nothing printed depends on where the sources or the
# temporary folder are. Exit status 0 when every example solved.
set -u
velmora=$(realpath "$1")
raiz=$(realpath "$2")
mkdir -p "$3" || exit 1
destino=$(realpath "$3")
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT

estado=0
for modelo in "$raiz"/ejemplos/*.txt; do
    nombre=$(basename "$modelo" .txt)
    cp "$modelo" "$trabajo/$nombre.txt"
    (cd "$trabajo" && "$velmora" "$nombre.txt" --resultados "$nombre" > "$nombre.consola")
    rc=$?
    if [ "$rc" -ne 0 ]; then
        echo "FALLA: velmora3d terminó con estado $rc en ejemplos/$nombre.txt"
        cat "$trabajo/$nombre.consola"
        estado=1
        continue
    fi
    mv "$trabajo/$nombre.consola" "$trabajo/$nombre/consola.txt"
    rm -rf "${destino:?}/$nombre"
    cp -r "$trabajo/$nombre" "$destino/$nombre"
done
exit $estado
