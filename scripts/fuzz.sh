#!/usr/bin/env bash
# Builds the fuzz targets (preset `fuzz`, clang with libFuzzer, ASan and
# UBSan) and runs them side by side for the given number of seconds (default 300),
# seeded from the shipped content. New inputs go to build-fuzz/corpus/<target>;
# a crash stops that target, leaves its input in build-fuzz/crashes/ and makes
# the script exit non-zero after the others have run.
#   scripts/fuzz.sh [seconds] [target...]    targets: scene catalogue level png audio language record remote
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene catalogue level png audio language record remote)
jobs=${FUZZ_JOBS:-$(nproc)}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

# Seeds: the committed inputs in fuzz/corpus/<target> and the content the game ships.
seeds() {
  case "$1" in
    scene) echo content/scenes content/rooms tests/engine/scene/fixtures ;;
    catalogue) echo tests/engine/content/fixtures/catalogue.json ;;
    level) echo content/levels ;;
    png) echo content/sprites tests/engine/content/fixtures/bad/not-a-png.png ;;
    audio) echo content/audio/Click.wav content/audio/MusicLoop.ogg ;;
    language) echo content/localization ;;
    record) echo tests/data/nrbf/empty.dat tests/data/nrbf/midgame.dat ;;
    remote) echo content/config/remote-config.json content/config/offers.json ;;
  esac
}

# The targets run side by side, each into its own log, printed in order after.
logs=build-fuzz/logs
mkdir -p "$logs"
pids=()
for t in "${targets[@]}"; do
  work=build-fuzz/corpus/$t
  crashes=build-fuzz/crashes/$t
  seedDirs=()
  for s in $(seeds "$t"); do
    if [ -d "$s" ]; then seedDirs+=("$s"); else mkdir -p "$work" && cp "$s" "$work/"; fi
  done
  mkdir -p "$work" "$crashes"
  # stderr is closed for the target's own log lines; libFuzzer and the
  # sanitizers keep reporting on their own descriptor.
  build-fuzz/bin/fuzz_"$t" "$work" fuzz/corpus/"$t" "${seedDirs[@]}" \
      -dict=fuzz/"$t".dict -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
      -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$crashes/" >"$logs/$t.log" 2>&1 &
  pids+=($!)
done
failed=()
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  echo "fuzz: $t for ${seconds}s"
  tail -n 25 "$logs/$t.log"
  [ "$status" -eq 0 ] || failed+=("$t")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: crashes in ${failed[*]} (inputs in build-fuzz/crashes/)" >&2
  exit 1
fi
echo "fuzz: no crash"
