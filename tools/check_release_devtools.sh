#!/usr/bin/env bash
# A release build carries no developer tools: no symbol of the developer menu, the test buttons or the
# advert test listener and none of their log lines, in any program the build made (a stripped binary has
# no symbols, so its strings are searched too).
set -euo pipefail
dir=${1:-build-release}
symbols='DevMenu|PluginCallbacksTest|OnClick[A-Za-z]*TestButton'
texts='\[DevMenu\]|PluginCallbacksTest|OnClick[A-Za-z]*TestButton'
status=0
for bin in "$dir/topbin" "$dir/topbin-play"; do
  [ -f "$bin" ] || continue
  if nm -C "$bin" 2>/dev/null | grep -Eq "$symbols"; then
    echo "check_release_devtools: $bin has developer-tool symbols:" >&2
    nm -C "$bin" | grep -E "$symbols" | head -n 5 >&2
    status=1
  fi
  if grep -aEq "$texts" "$bin"; then
    echo "check_release_devtools: $bin holds developer-tool log lines" >&2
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
[ "$status" -eq 0 ] && echo "Release build has no developer tools"
exit "$status"
