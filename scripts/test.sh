#!/usr/bin/env bash
# Builds everything with ASan and UBSan and runs every test, then builds the
# threaded tests with ThreadSanitizer and runs them, then runs each content
# reader's fuzz target for a bounded time (FUZZ_SECONDS, default 20; 0 skips)
# and fails on a crash. Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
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
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-12G}
cmake --preset debug -DDESKBOUND_WERROR=ON >/dev/null
cmake --build --preset debug
ctest --preset debug "$@"
cmake --preset tsan -DDESKBOUND_WERROR=ON >/dev/null
cmake --build --preset tsan
ctest --preset tsan -L threads
fuzz_seconds=${FUZZ_SECONDS:-20}
if [ "$fuzz_seconds" -gt 0 ]; then
  scripts/fuzz.sh "$fuzz_seconds"
fi
