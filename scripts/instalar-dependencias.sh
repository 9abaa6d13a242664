#!/usr/bin/env bash
# Installs the Debian packages velmora3d needs. Run as root on Debian 12; packages
# already present are left as they are, and a user who is not root is told which
# ones to install.
#   scripts/instalar-dependencias.sh           building and running the programs
#   scripts/instalar-dependencias.sh pruebas   that, plus the tests, fuzzers and benchmarks
set -euo pipefail

# velmora3d and lectorDxf, the window included (freeglut brings Mesa's OpenGL;
# libimgui-dev, the window's panels, brings libstb-dev and the backend sources).
PROGRAMAS=(
  build-essential cmake pkg-config
  libeigen3-dev
  freeglut3-dev libglu1-mesa-dev libpng-dev libimgui-dev
  libsuitesparse-dev libopenblas-dev
  libspectra-dev
)

# Only the tests use these: GoogleTest; a private X server, a pointer and a
# screenshot tool for the window tests; clang's libFuzzer; python3 for the
# end-to-end checks; man for the manual pages; Chromium to render the report;
# VTK and meshio to read the ParaView file back.
PRUEBAS=(
  libgtest-dev googletest
  xvfb xauth xdotool imagemagick
  clang libclang-rt-14-dev
  python3 man-db
  chromium python3-vtk9 python3-meshio
)

case "${1:-programas}" in
  programas) paquetes=("${PROGRAMAS[@]}") ;;
  pruebas)   paquetes=("${PROGRAMAS[@]}" "${PRUEBAS[@]}") ;;
  *) echo "uso: $0 [programas|pruebas]" >&2; exit 2 ;;
esac

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done

if [ ${#faltan[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Faltan paquetes de Debian: ${faltan[*]}" >&2
  echo "Instálelos como root con: apt-get install ${faltan[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${faltan[@]}"
