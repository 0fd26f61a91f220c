#!/usr/bin/env bash
# A release build carries no developer menu: no symbol of it and none of its log lines, in any program
# the build made (a stripped binary has no symbols, so its strings are searched too).
set -euo pipefail
dir=${1:-build-release}
status=0
for bin in "$dir/topbin" "$dir/topbin-play"; do
  [ -f "$bin" ] || continue
  if nm -C "$bin" 2>/dev/null | grep -q 'DevMenu'; then
    echo "check_release_devtools: $bin has developer-menu symbols:" >&2
    nm -C "$bin" | grep 'DevMenu' | head -n 5 >&2
    status=1
  fi
  if grep -aq '\[DevMenu\]' "$bin"; then
    echo "check_release_devtools: $bin holds the developer menu's log lines" >&2
    status=1
  fi
done
# The runner's own command answers that there is no menu, with status 2.
rc=0
printf 'devmenu\n' | "$dir/topbin" run --data "$(mktemp -d)" --script - >/dev/null 2>&1 || rc=$?
if [ "$rc" -ne 2 ]; then
  echo "check_release_devtools: devmenu in a release build ended with status $rc, not 2" >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "Release build has no developer menu"
exit "$status"
