#!/usr/bin/env bash
# Builds everything with ASan and UBSan and runs every test, then builds the
# threaded tests with ThreadSanitizer and runs them, then runs each content
# reader's fuzz target for a bounded time (FUZZ_SECONDS, default 20; 0 skips)
# and fails on a crash. Warnings are errors here.
#
# The sanitized builds register each test executable as a few shard tests
# (DESKBOUND_TEST_SHARDS): one process holds all of an executable's tests, the
# end-to-end tests a few per shard. Every process runs its tests shuffled with
# one seed per run, printed first; TEST_SHUFFLE_SEED=N repeats a run's order.
# The run's figures (time of each step, cores, tests) are printed at the end,
# also when it fails. Arguments go to the debug run's ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
seed=${TEST_SHUFFLE_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}
run_start=$(date +%s)
mkdir -p build-logs
times=build-logs/times
: >"$times"
# step NAME COMMAND...: runs the command and writes its seconds to the figures.
step() {
  local name=$1 start status=0
  shift
  start=$(date +%s)
  "$@" || status=$?
  printf '%s\t%s\n' "$name" "$(( $(date +%s) - start ))" >>"$times"
  return "$status"
}

# Test cases GoogleTest ran in a build's last run, from its XML reports.
cases_run() {
  [ -d "$1" ] || { echo "0 passed, 0 failed"; return; }
  python3 - "$1" <<'EOF'
import glob, sys, xml.etree.ElementTree as ET
run = failed = skipped = 0
for path in glob.glob(sys.argv[1] + "/*.xml"):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError:
        continue
    for case in root.iter("testcase"):
        if case.get("result") == "skipped" or case.get("status") == "notrun":
            skipped += 1
        elif case.find("failure") is not None:
            failed += 1
        else:
            run += 1
print(f"{run} passed, {failed} failed, {skipped} skipped")
EOF
}

# The compiler cache's counters; they are the machine's, so other builds that
# run meanwhile count too.
cache_counters() {
  ccache --print-stats 2>/dev/null | awk '
    $1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hits += $2 }
    $1 == "cache_miss" { misses = $2 }
    $1 == "cache_size_kibibyte" { size = $2 }
    END { print hits + 0, misses + 0, size + 0 }'
}
figures() {
  local status=$?
  set +e
  echo
  echo "test: figures of this run ($(nproc) cores, seed $seed, exit status $status)"
  local name secs
  while IFS=$'\t' read -r name secs; do
    printf '  %-38s %5d s\n' "$name" "$secs"
  done <"$times"
  printf '  %-38s %5d s\n' total $(( $(date +%s) - run_start ))
  if [ -n "${cache_hits0:-}" ]; then
    local hits misses size
    read -r hits misses size < <(cache_counters)
    echo "  compiler cache: $(( hits - cache_hits0 )) hits, $(( misses - cache_misses0 )) misses;" \
         "$(( size / 1048576 )) GB used (at most $CCACHE_MAXSIZE)"
  fi
  echo "test cases of the debug and tsan runs:"
  echo "debug: $(cases_run build-debug/gtest-results)"
  echo "tsan: $(cases_run build-tsan/gtest-results)"
  echo "whole game (optimised): $(cases_run build/gtest-results)"
  [ "$(type -t pg_server_stop)" = function ] && pg_server_stop
  return "$status"
}
trap figures EXIT

# Prints how to repeat each failed shard of a build's last ctest run.
repeat_failures() {
  local dir=$1
  [ -s "$dir/Testing/Temporary/LastTestsFailed.log" ] || return 0
  ctest --test-dir "$dir" --show-only=json-v1 2>/dev/null | python3 -c '
import json, shlex, sys, os
seed, failed_log = sys.argv[1], sys.argv[2]
failed = {line.split(":", 1)[1].strip() for line in open(failed_log) if ":" in line}
for test in json.load(sys.stdin)["tests"]:
    if test["name"] not in failed:
        continue
    env = []
    for prop in test.get("properties", []):
        if prop["name"] == "ENVIRONMENT":
            env = [e for e in prop["value"] if not e.startswith("GTEST_OUTPUT=")]
    if "GTEST_TOTAL_SHARDS=1" in env:
        env = []
    exe = os.path.relpath(test["command"][0])
    args = [shlex.quote(a) for a in test["command"][1:]]
    cmd = " ".join(env + [shlex.quote(exe)] + args + ["--gtest_shuffle", "--gtest_random_seed=" + seed])
    name = test["name"]
    print(f"test: {name} failed ({exe}, seed {seed}); it repeats with:\n  {cmd}")
' "$seed" "$dir/Testing/Temporary/LastTestsFailed.log" >&2 || true
}

echo "test: $jobs cores; tests shuffled with seed $seed (TEST_SHUFFLE_SEED=$seed repeats it)"
step setup scripts/setup.sh --tests
# The compiler cache serves clones in other folders too.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
read -r cache_hits0 cache_misses0 _ < <(cache_counters)
# The document store's tests also run on a private PostgreSQL server,
# started here and stopped when the script ends.
source scripts/pg-server.sh
pg_status=0
pg_server_start || pg_status=$?
trap figures EXIT
if [ "$pg_status" -ne 0 ]; then
  if [ "${CI:-}" = "true" ]; then
    echo "test: the PostgreSQL test server did not start" >&2
    exit 1
  fi
  echo "test: no PostgreSQL test server: its document store cases skip" >&2
fi
# build_preset PRESET JOBS [cmake options...]: configures and builds a preset.
build_preset() {
  cmake --preset "$1" "${@:3}" >/dev/null
  cmake --build --preset "$1" -j "$2"
}
step "debug build" build_preset debug "$jobs" -DDESKBOUND_WERROR=ON
# The whole game, played room after room in one game (WholeGame), runs
# unpaced on the game's fixed-step clock: about 4 minutes on the optimised
# build, about 25 under the sanitizers, where it would outlast all the other
# debug tests. So it is built optimised and run beside the debug tests (which
# skip it: it asks for DESKBOUND_WHOLE_GAME=1); its output is shown when it
# is waited for.
rm -rf build/gtest-results
(
  set -e
  step "optimised build of the whole game (beside the debug tests)" nice -n 5 \
    bash -c 'cmake --preset default >/dev/null && cmake --build --preset default -j "$1" --target deskbound test_e2e' _ "$(( jobs / 2 + 1 ))"
  export DESKBOUND_WHOLE_GAME=1
  step "whole game (optimised, beside the debug tests)" build/bin/test_e2e --gtest_filter='WholeGame.*' \
    --gtest_output=xml:build/gtest-results/WholeGame.xml
) >build-logs/whole-game.log 2>&1 &
whole_game=$!
# While the debug tests run, the ThreadSanitizer and fuzz builds are made at a
# lower priority beside them, on half the cores (a sanitized compile takes up to
# a gigabyte or so); their output is shown when they are waited for.
fuzz_seconds=${FUZZ_SECONDS:-20}
(
  set -e
  renice -n 10 "$BASHPID" >/dev/null
  step "tsan build (beside the debug tests)" build_preset tsan "$(( jobs / 2 + 1 ))" -DDESKBOUND_WERROR=ON
  if [ "$fuzz_seconds" -gt 0 ]; then
    step "fuzz build (beside the debug tests)" build_preset fuzz "$(( jobs / 2 + 1 ))"
  fi
) >build-logs/side-builds.log 2>&1 &
side_builds=$!
# Every test process runs its cases shuffled and writes them to an XML report
# under gtest-results/, which the figures count.
export GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$seed
rm -rf build-debug/gtest-results build-tsan/gtest-results
debug_status=0
test_jobs=$(( jobs > 12 ? 12 : jobs ))
step "debug tests (shuffled, e2e in shards)" ctest --preset debug -j "$test_jobs" "$@" || debug_status=$?
whole_status=0
step "waiting for the whole game" wait "$whole_game" || whole_status=$?
if [ "$whole_status" -eq 0 ]; then tail -n 3 build-logs/whole-game.log; else tail -n 120 build-logs/whole-game.log; fi
side_status=0
step "waiting for the tsan and fuzz builds" wait "$side_builds" || side_status=$?
if [ "$side_status" -eq 0 ]; then tail -n 5 build-logs/side-builds.log; else cat build-logs/side-builds.log; fi
if [ "$debug_status" -ne 0 ]; then
  repeat_failures build-debug
  echo "test: debug tests failed (TEST_SHUFFLE_SEED=$seed scripts/test.sh runs this order again)" >&2
  exit "$debug_status"
fi
[ "$side_status" -eq 0 ] || { echo "test: the tsan or fuzz build failed" >&2; exit "$side_status"; }
if [ "$whole_status" -ne 0 ]; then
  echo "test: the whole game failed (build-logs/whole-game.log; it repeats with:" \
       "DESKBOUND_WHOLE_GAME=1 build/bin/test_e2e --gtest_filter='WholeGame.*')" >&2
  exit "$whole_status"
fi
tsan_status=0
step "tsan tests (shuffled)" ctest --preset tsan -L threads -j "$jobs" || tsan_status=$?
if [ "$tsan_status" -ne 0 ]; then
  repeat_failures build-tsan
  echo "test: tsan tests failed (TEST_SHUFFLE_SEED=$seed scripts/test.sh runs this order again)" >&2
  exit "$tsan_status"
fi
if [ "$fuzz_seconds" -gt 0 ]; then
  step fuzz env FUZZ_JOBS="$jobs" scripts/fuzz.sh "$fuzz_seconds"
fi
