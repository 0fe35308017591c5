#!/usr/bin/env bash
# Builds the game (only the executable) and starts it: in a window where a display exists, headless otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target deskbound
data="${DESKBOUND_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/deskbound}"
mkdir -p "$data"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/deskbound --data "$data" "$@"
fi
exec build/bin/deskbound --headless --data "$data" "$@"
