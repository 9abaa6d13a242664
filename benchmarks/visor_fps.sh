#!/usr/bin/env bash
# Builds and runs the viewer frame-rate benchmark under a private Xvfb.
# usage: benchmarks/visor_fps.sh BUILD_DIR [frames]
# BUILD_DIR is a configured and built CMake directory of this project.
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
cuadros=${2:-200}
salida=$(mktemp -d)
trap 'rm -rf "$salida"' EXIT
g++ -std=c++17 -O2 -I"$raiz" -I/usr/include/eigen3 "$raiz/benchmarks/visor_fps.cpp" \
    "$build/libvelmora_visor.a" "$build/libvelmora_nucleo.a" \
    -lglut -lGLU -lGL -lX11 -o "$salida/visor_fps"
cd "$salida"
LP_NUM_THREADS=${LP_NUM_THREADS:-0} xvfb-run -a -s "-screen 0 1280x1024x24" ./visor_fps "$cuadros"
