#!/usr/bin/env bash
# Builds everything with ASan and UBSan and runs every test, then builds the
# threaded tests with ThreadSanitizer and runs them, then runs each content
# reader's fuzz target for a bounded time (FUZZ_SECONDS, default 20; 0 skips)
# and fails on a crash. Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
# The document store's tests also run on a private PostgreSQL server,
# started here and stopped when the script ends.
source scripts/pg-server.sh
if ! pg_server_start; then
  if [ "${CI:-}" = "true" ]; then
    echo "test: the PostgreSQL test server did not start" >&2
    exit 1
  fi
  echo "test: no PostgreSQL test server: its document store cases skip" >&2
fi
# The compiler cache serves clones in other folders too.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
jobs=$(nproc)
cmake --preset debug -DDESKBOUND_WERROR=ON >/dev/null
cmake --build --preset debug -j "$jobs"
# While the debug tests run, the ThreadSanitizer and fuzz builds are made at a
# lower priority beside them, on half the cores (a sanitized compile takes up to
# a gigabyte or so); their output is shown when they are waited for.
fuzz_seconds=${FUZZ_SECONDS:-20}
mkdir -p build-logs
(
  set -e
  cmake --preset tsan -DDESKBOUND_WERROR=ON >/dev/null
  nice -n 10 cmake --build --preset tsan -j "$(( jobs / 2 + 1 ))"
  if [ "$fuzz_seconds" -gt 0 ]; then
    cmake --preset fuzz >/dev/null
    nice -n 10 cmake --build --preset fuzz -j "$(( jobs / 2 + 1 ))"
  fi
) >build-logs/side-builds.log 2>&1 &
side_builds=$!
debug_status=0
test_jobs=$(( jobs > 14 ? 12 : (jobs > 6 ? jobs - 2 : jobs) ))
ctest --preset debug -j "$test_jobs" "$@" || debug_status=$?
side_status=0
wait "$side_builds" || side_status=$?
if [ "$side_status" -eq 0 ]; then tail -n 5 build-logs/side-builds.log; else cat build-logs/side-builds.log; fi
[ "$debug_status" -eq 0 ] || { echo "test: debug tests failed" >&2; exit "$debug_status"; }
[ "$side_status" -eq 0 ] || { echo "test: the tsan or fuzz build failed" >&2; exit "$side_status"; }
ctest --preset tsan -L threads -j "$jobs"
if [ "$fuzz_seconds" -gt 0 ]; then
  FUZZ_JOBS=$jobs scripts/fuzz.sh "$fuzz_seconds"
fi
