#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if missing
# (or the packages named as arguments instead).
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libpng-dev zlib1g-dev
          libgtest-dev googletest libbenchmark-dev console-setup-linux)
[ $# -eq 0 ] || packages=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
