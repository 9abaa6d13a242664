#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a given time.
#   scripts/fuzz.sh SEGUNDOS [lector|modelo|dxf ...]
# Seeds: the examples, the test models and the DXF fixtures. The growing corpus
# and any crash, timeout or leak reproducer stay in build-fuzz/.
# Exit status 0 when no target found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."

segundos=${1:?uso: $0 SEGUNDOS [lector|modelo|dxf ...]}
shift
objetivos=("$@")
[ ${#objetivos[@]} -gt 0 ] || objetivos=(lector modelo dxf)

TIMEFORMAT='--- compilación: %R s de reloj, %U s de usuario + %S s de sistema'
time {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DVELMORA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
  cmake --build build-fuzz -j "$(nproc)" > /dev/null
}

semillas() {
  case "$1" in
    lector|modelo) ls ejemplos/*.txt tests/modelos/*.txt 2>/dev/null || true ;;
    dxf) ls ejemplos/*.dxf tests/dxf/fixturas/* 2>/dev/null || true ;;
  esac
}

# One target: its corpus, its dictionary, its log; prints the reproducer on a fault.
correr() {
  local o=$1
  # Absolute paths: the DXF target changes its working directory.
  local corpus=$PWD/build-fuzz/corpus-$o
  local artefactos=$PWD/build-fuzz/artefactos-$o/
  mkdir -p "$corpus" "$artefactos"
  semillas "$o" | while read -r s; do cp -n "$s" "$corpus/" 2>/dev/null || true; done
  local dic=fuzz/diccionario_modelo.txt largo=4096
  [ "$o" = dxf ] && { dic=fuzz/diccionario_dxf.txt; largo=16384; }
  echo "=== fuzz_$o: ${segundos} s ==="
  local estado=0
  if ! ./build-fuzz/fuzz/fuzz_$o "$corpus" -dict="$PWD/$dic" -max_total_time="$segundos" \
        -timeout=2 -rss_limit_mb=2048 -max_len="$largo" -print_final_stats=1 \
        -artifact_prefix="$artefactos" 2>build-fuzz/fuzz_$o.log; then
    estado=1
    tail -40 build-fuzz/fuzz_$o.log
  fi
  grep -E "^stat::(number_of_executed_units|peak_rss_mb)" build-fuzz/fuzz_$o.log || true
  return $estado
}

# The targets run side by side (the time is wall-clock time, shared by the
# processors); their reports are printed in order once all have ended.
pids=()
for o in "${objetivos[@]}"; do
  correr "$o" > "build-fuzz/salida_$o.txt" 2>&1 &
  pids+=($!)
done
estado=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || estado=1
  cat "build-fuzz/salida_${objetivos[$i]}.txt"
done
exit $estado
