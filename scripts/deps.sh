#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is missing.
# Usage: scripts/deps.sh [run|test]
set -euo pipefail
mode=${1:-run}
pkgs=(cmake g++ make ninja-build pkg-config
      libsdl1.2-dev libsdl-image1.2-dev libsdl-ttf2.0-dev libsdl-mixer1.2-dev libsdl-gfx1.2-dev
      libpugixml-dev libx11-dev libcairo2-dev libjpeg-dev zlib1g-dev libpng-dev fonts-dejavu-core)
if [ "$mode" = test ]; then
  pkgs+=(libgtest-dev libbenchmark-dev xvfb xdotool imagemagick x11-utils openbox wmctrl dpkg-dev
         lintian appstream  # the package checked as Debian checks its own
         clang libclang-rt-14-dev llvm)  # the fuzz targets: libFuzzer, sanitizers, symbolizer
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
