#!/usr/bin/env bash
# Times `autoplay 300`, the whole ladder, headless on an optimised build: ./bench/ladder.sh [LEVELS]
set -euo pipefail
cd "$(dirname "$0")/.."
levels="${1:-300}"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTOPBIN_TESTS=OFF -DTOPBIN_BENCH=OFF -DTOPBIN_DEV_TOOLS=OFF >/dev/null
cmake --build build-release -j "$(nproc)" --target topbin >/dev/null
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
start=$(date +%s.%N)
printf 'autoplay %s\nwallet\n' "$levels" | build-release/topbin run --data "$data" --script - >"$data/out.jsonl" 2>/dev/null
end=$(date +%s.%N)
ends=$(grep -c '"event":"level_end"' "$data/out.jsonl" || true)
won=$(grep '"event":"level_end"' "$data/out.jsonl" | grep -c '"won":true' || true)
skipped=$(grep -c '"event":"skipped"' "$data/out.jsonl" || true)
game=$(tail -n 1 "$data/out.jsonl" | sed -E 's/.*"t":([0-9.]+).*/\1/')
printf 'level ends %s (won %s), skipped %s\n' "$ends" "$won" "$skipped"
awk -v s="$start" -v e="$end" -v g="$game" 'BEGIN { r = e - s; printf "game time %.0f s, real time %.2f s, %.0fx real time\n", g, r, g / r }'
tail -n 1 "$data/out.jsonl"
