#!/usr/bin/env bash
# Builds the game (only the executable, preset `game`, in build-game/) and
# starts it: in a window where a display exists, headless otherwise. The
# arguments go to the game, e.g. scripts/run.sh --frames 600 --screenshot shot.png
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
echo "run: building the game..."
mkdir -p build-game
cmake --preset game >build-game/configure.log 2>&1 || { cat build-game/configure.log >&2; exit 1; }
cmake --build --preset game
data="${DESKBOUND_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/deskbound}"
mkdir -p "$data"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build-game/bin/deskbound --data "$data" "$@"
fi
echo "run: no display, so the game runs headless; for a picture add --screenshot FILE.png" \
     "(written after the last frame, e.g. --frames 600 --screenshot shot.png; in a window F12 writes one into $data/screenshots)"
exec build-game/bin/deskbound --headless --data "$data" "$@"
