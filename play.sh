#!/usr/bin/env bash
# Builds an optimised game into build-release/ and runs it: ./play.sh [ARGS]
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
topbin_install_deps

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTOPBIN_TESTS=OFF -DTOPBIN_BENCH=OFF -DTOPBIN_DEV_TOOLS=OFF >/dev/null
cmake --build build-release -j "$(topbin_jobs)" --target topbin >/dev/null
bin=build-release/topbin
if [ $# -eq 0 ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: running the headless demo script (tools/demo.script)." >&2
    exec "$bin" run --script tools/demo.script
  fi
  exec "$bin" play
fi
exec "$bin" "$@"
