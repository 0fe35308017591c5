#!/usr/bin/env bash
# Installs the Debian packages the build needs. Idempotent: apt is only touched
# when a package is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
  nlohmann-json3-dev libpugixml-dev libsqlite3-dev libpq-dev postgresql
  libsdl2-dev libbox2d-dev libpng-dev libcurl4-openssl-dev
  clang libclang-rt-dev
  libvorbis-dev libogg-dev
  libfreetype-dev libharfbuzz-dev libfribidi-dev
  libharfbuzz-bin libfribidi-bin
  fonts-dejavu-core fonts-noto-core fonts-noto-cjk
  libdbus-1-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
echo "setup: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
