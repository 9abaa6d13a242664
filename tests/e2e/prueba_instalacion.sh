#!/usr/bin/env bash
# cmake --install into a temporary prefix: both programs run from bin, the examples
# are in share/doc/velmora3d/ejemplos, and both manual pages render without a
# warning. velmora3d's page carries the program's version and lists every option of
# --help, every tag of the input file (fuzz/diccionario_modelo.txt) and every exit
# code of modelo/codigosSalida.h.
#   prueba_instalacion.sh VELMORA3D LECTORDXF RAIZ
set -u
VELMORA=$(realpath "$1")
RAIZ=$(realpath "$3")
CONSTRUCCION=$(dirname "$VELMORA")
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
PREFIJO="$DIR/prefijo"
fallos=0
falla() { echo "FALLA: $*"; fallos=$((fallos + 1)); }

if ! cmake --install "$CONSTRUCCION" --prefix "$PREFIJO" > "$DIR/instalacion.txt" 2>&1; then
    cat "$DIR/instalacion.txt"
    echo "FALLA: cmake --install terminó con error"
    exit 1
fi

version=$("$PREFIJO/bin/velmora3d" --version) || falla "velmora3d --version terminó con error"
[ "$version" = "$("$VELMORA" --version)" ] ||
    falla "el velmora3d instalado dice \"$version\", el construido \"$("$VELMORA" --version)\""

[ -x "$PREFIJO/bin/lectorDxf" ] || falla "falta bin/lectorDxf"
EJEMPLOS="$PREFIJO/share/doc/velmora3d/ejemplos"
for e in "$RAIZ"/ejemplos/*; do
    cmp -s "$e" "$EJEMPLOS/$(basename "$e")" || falla "falta o difiere el ejemplo $(basename "$e")"
done
(cd "$DIR" && "$PREFIJO/bin/lectorDxf" "$EJEMPLOS/portico.dxf" > /dev/null) ||
    falla "el lectorDxf instalado no convierte el ejemplo portico.dxf"

if ! command -v man > /dev/null 2>&1; then
    echo "Falta man (scripts/instalar-dependencias.sh instala man-db)"
    if [ "${CI:-}" = true ]; then exit 1; fi
    echo "OMITIDA: páginas de manual"
    exit "$fallos"
fi

for pagina in velmora3d lectorDxf; do
    archivo="$PREFIJO/share/man/man1/$pagina.1"
    [ -f "$archivo" ] || { falla "falta share/man/man1/$pagina.1"; continue; }
    MANWIDTH=80 man --warnings -l "$archivo" > "$DIR/$pagina.txt" 2> "$DIR/$pagina.avisos"
    [ -s "$DIR/$pagina.avisos" ] && { falla "man avisa al mostrar $pagina.1:"; cat "$DIR/$pagina.avisos"; }
    grep -q "^NAME" "$DIR/$pagina.txt" || falla "man no muestra $pagina.1"
    grep -qF "$version" "$DIR/$pagina.txt" || falla "$pagina.1 no es de la versión \"$version\""
done

manual="$DIR/velmora3d.txt"
for opcion in $("$VELMORA" --help | grep -oE -- '--[a-z]+' | sort -u); do
    grep -qF -- "$opcion" "$manual" || falla "velmora3d.1 no describe la opción $opcion"
done
for etiqueta in $(grep -oE '^"[A-Za-z]+:"$' "$RAIZ/fuzz/diccionario_modelo.txt" | tr -d '"'); do
    grep -qF "$etiqueta" "$manual" || falla "velmora3d.1 no describe la etiqueta $etiqueta"
done
awk '/^EXIT STATUS/ { dentro = 1; next } /^[^ ]/ { dentro = 0 } dentro' "$manual" > "$DIR/codigos.txt"
for codigo in $(grep -oE '= *[0-9]+' "$RAIZ/modelo/codigosSalida.h" | tr -dc '0-9\n'); do
    grep -qE "^ +$codigo " "$DIR/codigos.txt" || falla "velmora3d.1 no explica el código de salida $codigo"
done

[ "$fallos" -eq 0 ] && echo "prueba_instalacion: correcto"
exit "$fallos"
