#!/usr/bin/env bash
# Installs the Debian packages a build needs. Idempotent: apt is only touched
# when a package is missing.
#   scripts/setup.sh            what the game needs (compiler, build tools, the
#                               libraries and fonts of the executable)
#   scripts/setup.sh --tests    also what the tests, benchmarks and fuzz
#                               targets need
set -euo pipefail

game_packages=(
  build-essential cmake ninja-build ccache pkg-config
  nlohmann-json3-dev libpugixml-dev libsqlite3-dev libpq-dev
  libsdl2-dev libbox2d-dev libpng-dev libcurl4-openssl-dev libssl-dev
  libvorbis-dev libogg-dev libsamplerate0-dev
  libfreetype-dev libharfbuzz-dev libfribidi-dev
  fonts-dejavu-core fonts-noto-core fonts-noto-cjk
  libdbus-1-dev
)
# The document store's server tests (PostgreSQL), the fuzz targets (clang
# with libFuzzer), GoogleTest, the benchmarks (pixman draws beside the
# engine), a virtual X server for the window tests, and the shaping tools
# that write the text tests' fixtures.
test_packages=(
  postgresql
  clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
  xvfb xauth
  libharfbuzz-bin libfribidi-bin
)

packages=("${game_packages[@]}")
case "${1:-}" in
  "") ;;
  --tests) packages+=("${test_packages[@]}") ;;
  *) echo "usage: scripts/setup.sh [--tests]" >&2; exit 2 ;;
esac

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
