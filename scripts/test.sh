#!/usr/bin/env bash
# Builds everything with ASan and UBSan and runs every test, then builds the
# threaded tests with ThreadSanitizer and runs them. Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The compiler cache serves clones in other folders too.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake --preset debug -DDESKBOUND_WERROR=ON >/dev/null
cmake --build --preset debug
ctest --preset debug "$@"
cmake --preset tsan -DDESKBOUND_WERROR=ON >/dev/null
cmake --build --preset tsan
ctest --preset tsan -L threads
