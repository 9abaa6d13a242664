#!/usr/bin/env bash
# Draws doc/ejesLocales.png, the README's picture of a portal's local axes, with
# the program's own window (`ejesLocales`) on a private Xvfb.
#   bash doc/ejesLocales.sh [VELMORA3D]      (default build/velmora3d)
# The portal is the front frame of a two-frame shed: the arrows are the smaller
# of a quarter of the member and a thirtieth of the model's diagonal, so the
# second frame, hidden with `aislar`, makes them a quarter of each member.
set -euo pipefail
RAIZ=$(cd "$(dirname "$0")/.." && pwd)
VELMORA=$(realpath "${1:-$RAIZ/build/velmora3d}")
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
cat > "$DIR/nave.txt" <<'MODELO'
Nave de dos porticos: ejes locales del primero
nudos:
  1  0 0 0    2  0 0 4    3  6 0 4    4  6 0 0
  5  0 24 0   6  0 24 4   7  6 24 4   8  6 24 0
barras: 1 1 2  2 2 3  3 3 4   4 5 6  5 6 7  6 7 8
apoyo: 1 1 1 1 1 1   1 4 5 8
seccionRectangular: V30x50 0.3 0.5 2.1e7 0.2 24   1 2 3 4 5 6
escalaTexto: 0.4
MODELO
cd "$DIR"
bash "$RAIZ/tests/e2e/conducirVisor.sh" s "$VELMORA" nave.txt -- \
    esperar:'OK$' pausa:0.5 escribir:ejesLocales escribir:tagBarras \
    escribir:aislar escribir:"1 2 3" escribir:vistaIso pausa:0.5 \
    arrastrar:izq:-300:-180 rueda:arriba rueda:arriba rueda:arriba \
    arrastrar:izq:135:40 rueda:arriba rueda:arriba pausa:0.5 captura:ejes tecla:Escape
convert s/ejes.png -crop 480x510+315+150 +repage -colors 32 "PNG8:$RAIZ/doc/ejesLocales.png"
echo "escrita $RAIZ/doc/ejesLocales.png"
