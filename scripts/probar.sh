#!/usr/bin/env bash
# Installs what is missing, builds both configurations (normal and sanitized)
# and runs every test in each.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/instalar-dependencias.sh

estado=0
for modo in normal sanitizado; do
  bash scripts/compilar.sh "$modo"
  dir=build; [ "$modo" = sanitizado ] && dir=build-san
  echo "=== pruebas ($modo) ==="
  ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" || estado=1
done
# Short smoke run of every fuzz target (longer campaigns: scripts/fuzz.sh SEGUNDOS).
echo "=== fuzz (humo) ==="
bash scripts/fuzz.sh 60 || estado=1
exit $estado
