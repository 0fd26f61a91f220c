#!/usr/bin/env bash
# Builds everything with sanitizers into build/ and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
topbin_install_deps

tools/check_game_state.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DTOPBIN_SANITIZE=ON -DTOPBIN_TESTS=ON -DTOPBIN_BENCH=ON -DTOPBIN_DEV_TOOLS=ON >/dev/null
cmake --build build -j "$(topbin_jobs)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build --output-on-failure -j "$(topbin_jobs)" --timeout 300

# Each test program once more as one process, in an order shuffled by a fresh seed (set TOPBIN_SHUFFLE_SEED
# to replay one): tests must not lean on each other's state.
seed=${TOPBIN_SHUFFLE_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}
echo "Whole test programs, shuffled with --gtest_random_seed=$seed"
export TOPBIN_BIN="$PWD/build/topbin"
mkdir -p build/shuffled
find build -maxdepth 1 -name 'test_*' -type f -executable | sort | xargs -P "$(topbin_jobs)" -I{} sh -c \
  'p=$(basename {}); if {} --gtest_shuffle --gtest_random_seed='"$seed"' >build/shuffled/$p.log 2>&1;
   then echo "  $p: passed"; else echo "  $p: FAILED"; tail -n 40 build/shuffled/$p.log; exit 1; fi'
echo "Whole shuffled runs passed (seed $seed)"

# The optimised build ./play.sh makes: warnings differ from the sanitizer build's, so it is built here too,
# and its headless demo must run to the end.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTOPBIN_TESTS=OFF -DTOPBIN_BENCH=OFF -DTOPBIN_DEV_TOOLS=OFF >/dev/null
cmake --build build-release -j "$(topbin_jobs)" >/dev/null
build-release/topbin run --data "$(mktemp -d)" --script tools/demo.script >build/demo.jsonl
tools/check_release_devtools.sh build-release
echo "Release build and headless demo passed ($(wc -l <build/demo.jsonl) events)"
