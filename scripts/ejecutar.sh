#!/usr/bin/env bash
# Installs what is missing, builds, and runs velmora3d on a model.
#   scripts/ejecutar.sh [MODELO.txt] [opciones de velmora3d...]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/instalar-dependencias.sh
bash scripts/compilar.sh normal
exec ./build/velmora3d "${@:-ejemplos/portico.txt}"
