#!/usr/bin/env bash
# Builds everything with sanitizers into build/ and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
topbin_install_deps

cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DTOPBIN_SANITIZE=ON -DTOPBIN_TESTS=ON -DTOPBIN_BENCH=ON >/dev/null
cmake --build build -j "$(topbin_jobs)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build --output-on-failure -j "$(topbin_jobs)" --timeout 300
