#!/usr/bin/env bash
# Configures and builds velmora3d and lectorDxf, their tests and benchmarks.
#   scripts/compilar.sh [normal|sanitizado] [OBJETIVO...]
# normal     -> build/      (optimised, with line tables)
# sanitizado -> build-san/  (AddressSanitizer + UndefinedBehaviorSanitizer)
# With OBJETIVO (velmora3d, lectorDxf, pruebas_unidad ...) only those targets are built.
set -euo pipefail
cd "$(dirname "$0")/.."

modo=${1:-normal}
case "$modo" in
  normal)     dir=build;     san=OFF ;;
  sanitizado) dir=build-san; san=ON ;;
  *) echo "uso: $0 [normal|sanitizado] [OBJETIVO...]" >&2; exit 2 ;;
esac
shift $(( $# > 0 ? 1 : 0 ))

objetivos=()
for o in "$@"; do objetivos+=(--target "$o"); done

cmake -S . -B "$dir" -DVELMORA_SANITIZE="$san" > /dev/null
cmake --build "$dir" -j "$(nproc)" "${objetivos[@]}"
