#!/usr/bin/env bash
# Installs every Debian package that building, running and testing velmora3d needs.
# Run as root on Debian 12. Packages already present are left as they are.
set -euo pipefail

PAQUETES=(
  build-essential cmake pkg-config
  libeigen3-dev
  freeglut3-dev libglu1-mesa-dev libpng-dev
  libgtest-dev googletest
  libsuitesparse-dev libopenblas-dev
  libspectra-dev
  xvfb xauth xdotool imagemagick
  clang libclang-rt-14-dev
  python3 man-db
  chromium python3-vtk9
)

faltan=()
for p in "${PAQUETES[@]}"; do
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
