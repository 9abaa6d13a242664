#!/usr/bin/env bash
# Configures and builds velmora3d and lectorDxf.
#   scripts/compilar.sh [normal|sanitizado]
# normal     -> build/      (optimised, with debug information)
# sanitizado -> build-san/  (AddressSanitizer + UndefinedBehaviorSanitizer)
set -euo pipefail
cd "$(dirname "$0")/.."

modo=${1:-normal}
case "$modo" in
  normal)     dir=build;     san=OFF ;;
  sanitizado) dir=build-san; san=ON ;;
  *) echo "uso: $0 [normal|sanitizado]" >&2; exit 2 ;;
esac

cmake -S . -B "$dir" -DVELMORA_SANITIZE="$san" > /dev/null
cmake --build "$dir" -j "$(nproc)"
