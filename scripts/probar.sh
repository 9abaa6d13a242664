#!/usr/bin/env bash
# Installs what is missing (the tests' own packages too), builds both
# configurations (normal and sanitized) and runs every test in each, then a
# short smoke run of every fuzz target. Each phase prints its wall-clock and
# processor time.
set -euo pipefail
cd "$(dirname "$0")/.."

TIMEFORMAT='--- %R s de reloj, %U s de usuario + %S s de sistema'
fase() { echo "=== $1 ==="; }

fase instalación
time bash scripts/instalar-dependencias.sh pruebas

estado=0
for modo in normal sanitizado; do
  dir=build; [ "$modo" = sanitizado ] && dir=build-san
  fase "compilación ($modo)"
  time bash scripts/compilar.sh "$modo"
  fase "pruebas ($modo)"
  time ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$(nproc)" || estado=1
done
# Short smoke run of every fuzz target (longer campaigns: scripts/fuzz.sh SEGUNDOS).
fase "fuzz (humo)"
time bash scripts/fuzz.sh 60 || estado=1
exit $estado
