#!/usr/bin/env bash
# Times `autoplay 300`, the whole ladder, headless on an optimised build: ./bench/ladder.sh [LEVELS]
# Prints the real-time factor and the peak resident memory of the run, the share of the run's time spent inside
# Bullet (its bare-physics floor; a second run under perf, when perf is installed) and the start-up time of
# `quit`.
set -euo pipefail
cd "$(dirname "$0")/.."
levels="${1:-300}"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTOPBIN_TESTS=OFF -DTOPBIN_BENCH=OFF -DTOPBIN_DEV_TOOLS=OFF >/dev/null
cmake --build build-release -j "${TOPBIN_JOBS:-$(nproc)}" --target topbin >/dev/null
bin=build-release/topbin
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

timed=()
[ -x /usr/bin/time ] && timed=(/usr/bin/time -f '%M' -o "$data/rss")
start=$(date +%s.%N)
printf 'autoplay %s\nwallet\n' "$levels" | "${timed[@]}" "$bin" run --data "$data/prefs" --script - >"$data/out.jsonl" 2>/dev/null
end=$(date +%s.%N)

ends=$(grep -c '"event":"level_end"' "$data/out.jsonl" || true)
won=$(grep '"event":"level_end"' "$data/out.jsonl" | grep -c '"won":true' || true)
skipped=$(grep -c '"event":"skipped"' "$data/out.jsonl" || true)
game=$(tail -n 1 "$data/out.jsonl" | sed -E 's/.*"t":([0-9.]+).*/\1/')
printf 'level ends %s (won %s), skipped %s\n' "$ends" "$won" "$skipped"
# The penalty-tournament levels (type 10) won, of those started, and the trophies counted.
tournament=$(grep '"event":"level_start"' "$data/out.jsonl" | grep '"type":10,' | sed -E 's/.*"level":([0-9]+).*/\1/' | sort -un)
twon=0
for l in $tournament; do grep -q "\"event\":\"level_end\",\"level\":$l,\"won\":true" "$data/out.jsonl" && twon=$((twon + 1)); done
printf 'tournament levels won %s of %s, trophy events %s\n' "$twon" "$(echo "$tournament" | grep -c . || true)" \
  "$(grep -c '"event":"trophy"' "$data/out.jsonl" || true)"
awk -v s="$start" -v e="$end" -v g="$game" 'BEGIN { r = e - s; printf "game time %.0f s, real time %.2f s, %.0fx real time\n", g, r, g / r }'
# The same run again under perf: the share of its samples inside Bullet's libraries.
if command -v perf >/dev/null && perf record -q -o "$data/probe.data" true >/dev/null 2>&1; then
  printf 'autoplay %s\nwallet\n' "$levels" |
    perf record -q -F 499 -o "$data/perf.data" "$bin" run --data "$data/prefs2" --script - >/dev/null 2>&1
  perf report -q -i "$data/perf.data" --sort dso --stdio 2>/dev/null |
    awk '/libBullet|libLinearMath/ { sub("%", "", $1); s += $1 } END { if (s > 0) printf "inside Bullet %.1f%% of it: %.2fx its bare-physics floor\n", s, 100 / s }'
fi
[ -s "$data/rss" ] && awk '{ printf "peak resident memory %.1f MiB\n", $1 / 1024 }' "$data/rss"
# Start-up: the median of 21 runs of `quit`.
for _ in $(seq 21); do
  s=$(date +%s%N)
  echo quit | "$bin" run --data "$data/prefs" --script - >/dev/null 2>&1
  echo $(( ($(date +%s%N) - s) / 1000 ))
done | sort -n | awk '{ a[NR] = $1 } END { printf "quit: %.1f ms\n", a[int((NR + 1) / 2)] / 1000 }'
tail -n 1 "$data/out.jsonl"
