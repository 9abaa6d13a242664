#!/usr/bin/env bash
# Replaces the reference results of the examples (tests/referencia/ejemplos) with
# those of the program as it is now. Run it only for a change that is meant to
# move results, and commit the new references together with that change; the
# listing below shows which files moved.
#   scripts/regenerarReferencias.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/compilar.sh normal velmora3d
nuevas=$(mktemp -d)
trap 'rm -rf "$nuevas"' EXIT
bash tests/e2e/resolverEjemplos.sh build/velmora3d . "$nuevas"
rm -rf tests/referencia/ejemplos
mkdir -p tests/referencia/ejemplos
cp -r "$nuevas"/. tests/referencia/ejemplos/
git status --short -- tests/referencia/ejemplos
