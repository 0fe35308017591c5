#!/usr/bin/env bash
# Builds everything with ASan and UBSan and runs every test, then builds the
# threaded tests with ThreadSanitizer and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug "$@"
cmake --preset tsan >/dev/null
cmake --build --preset tsan
ctest --preset tsan -L threads
