#!/usr/bin/env bash
# Fails when the game's folders hold mutable state outside the game session: a static or inline variable
# (at namespace scope, in a class or in a function) or a plain variable at namespace scope. Constants
# (constexpr, const) pass; anything else that must stay is named in tools/game_state_allowed.txt as
# "file: variable".
set -euo pipefail
cd "$(dirname "$0")/.."
GAME_DIRS=(src/data src/kick src/levelplay src/levelend src/menus src/modes src/services src/devtools)
dirs=()
for d in "${GAME_DIRS[@]}"; do [ -d "$d" ] && dirs+=("$d"); done

type='(?:[\w:]+(?:<[^;()]*>)?[\s*&]+)+'  # a declared type, then the name
declared="((?:\w+::)*\w+)\s*(?:\[[^\]]*\]\s*)?(?:=(?!=)|\{|;)"
# static/inline storage, at any depth, that is not a constant.
keyword="^\s*(?:(?:static|inline|thread_local)\s+)+(?!(?:static\s+|inline\s+)*(?:constexpr|const)\b)${type}${declared}"
# plain variables at namespace scope (clang-format leaves them at column 0).
plain="^(?!(?:static|inline|const|constexpr|using|namespace|return|typedef|class|struct|enum|template|friend|extern)\b)${type}${declared}"

found=$( { grep -rnP "$keyword" "${dirs[@]}" --include='*.h' --include='*.cpp' || true
           grep -rnP "$plain" "${dirs[@]}" --include='*.h' --include='*.cpp' || true; } | sort -u)
allowed=tools/game_state_allowed.txt
status=0
while IFS= read -r line; do
    [ -z "$line" ] && continue
    file=${line%%:*}
    name=$(printf '%s\n' "${line#*:*:}" | grep -oP "$declared" | head -1 | grep -oP '^[\w:]+')
    if [ -f "$allowed" ] && grep -qxF "$file: $name" "$allowed"; then continue; fi
    echo "mutable game state outside the session: $line" >&2
    status=1
done <<<"$found"
[ $status -eq 0 ] && echo "game state check: no mutable static or global state in the game folders"
exit $status
