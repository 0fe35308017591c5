#!/usr/bin/env bash
# Times a cold build of the game executable: a fresh folder, the compiler
# cache off, the given number of jobs (default 8). Prints the load before and
# after, the number of build steps, the wall-clock and the CPU time (user +
# sys), so that runs on a shared machine can be compared by CPU time too.
#   scripts/build-time.sh [jobs] [cmake -D options...]
#   e.g. scripts/build-time.sh 8 -DDESKBOUND_UNITY=OFF -DDESKBOUND_PCH=OFF
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-8}
shift || true
dir=$(mktemp -d "${TMPDIR:-/tmp}/deskbound-build-time-XXXXXX")
trap 'rm -rf "$dir"' EXIT
cmake --preset game -B "$dir" "$@" >"$dir.configure.log" 2>&1 || { cat "$dir.configure.log" >&2; exit 1; }
rm -f "$dir.configure.log"
steps=$(ninja -C "$dir" -t commands deskbound | wc -l)
echo "build-time: $steps steps, -j $jobs, load before: $(cut -d' ' -f1-3 /proc/loadavg)"
CCACHE_DISABLE=1 /usr/bin/time -f "%e %U %S" -o "$dir/time" ninja -C "$dir" -j "$jobs" deskbound >"$dir/build.log" \
  || { tail -n 30 "$dir/build.log" >&2; exit 1; }
read -r wall user sys <"$dir/time"
echo "build-time: wall ${wall}s, CPU $(awk "BEGIN { print $user + $sys }")s (user ${user}s, sys ${sys}s), load after: $(cut -d' ' -f1-3 /proc/loadavg)"
