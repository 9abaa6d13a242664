#!/usr/bin/env bash
# Builds and runs the viewer frame-rate benchmark under a private Xvfb.
# usage: benchmarks/visor_fps.sh BUILD_DIR [frames]
# BUILD_DIR is a configured CMake directory of this project in which velmora3d
# has been built; the benchmark links against the same libraries.
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
cuadros=${2:-200}
salida=$(mktemp -d)
trap 'rm -rf "$salida"' EXIT
# The libraries velmora3d links with: everything after "-o velmora3d".
bibliotecas=$(sed -e 's/.* -o velmora3d //' "$build/CMakeFiles/velmora3d.dir/link.txt")
cd "$build"
g++ -std=c++17 -O2 -I"$raiz" -I/usr/include/eigen3 -I/usr/include/suitesparse \
    "$raiz/benchmarks/visor_fps.cpp" $bibliotecas -o "$salida/visor_fps"
cd "$salida"
LP_NUM_THREADS=${LP_NUM_THREADS:-0} xvfb-run -a -s "-screen 0 1280x1024x24" ./visor_fps "$cuadros"
