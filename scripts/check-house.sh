#!/usr/bin/env bash
# The house rules no compiler checks: arrows point down (the board, the props, the
# persistence code and the daily's rules never include the screens, the statistics or the
# editor; the engine includes no game folder), only the SDL backend sees SDL, and the
# generated scenes, windows and layouts under assets/ are what their generators write.
# Runs in a few seconds; CI runs it before the builds and ctest runs it as the test "house".
#   scripts/check-house.sh [TREE]    (default: this checkout)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
root=$(pwd)
status=0
fail() { printf 'check-house: %s\n' "$1" >&2; status=1; }

# Lines "file:line:#include ..." under the given folders whose included path starts with
# one matching the pattern (relative spellings such as "../screens/" count too).
includes() {
  local pattern="$1"
  shift
  grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inl' \
    "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](\.\./)*($pattern)" "$@" 2>/dev/null || true
}

hits=$(includes '(screens|stats|editor)/' src/board src/props src/persistence src/daily)
[ -z "$hits" ] || fail "src/board, src/props, src/persistence and src/daily must not include src/screens, src/stats or src/editor (declare an interface in the lower folder and let the upper one implement it):
$hits"

hits=$(includes '(SDL2/)?SDL[A-Za-z0-9_]*\.h' src app tests fuzz bench tools | grep -vE '^(src|tests)/platform/sdl/' || true)
[ -z "$hits" ] || fail "only src/platform/sdl/ (and its tests) may include SDL:
$hits"

hits=$(includes '(board|screens|props|persistence|framework|widgets|autoplay|input|daily)/' src/platform)
[ -z "$hits" ] || fail "src/platform/ is the engine and includes no game folder:
$hits"

# The generators write below their working folder (make_screens.py) or beside their own
# folder (layouts.py): run both on a copy and compare what they wrote with the checked-in files.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tools"
cp tools/*.py "$work/tools/"
if ! (cd "$work" && python3 tools/make_screens.py && python3 tools/layouts.py) >"$work/generate.log" 2>&1; then
  fail "the asset generators failed:
$(tail -20 "$work/generate.log")"
else
  drift=$(cd "$work" && find assets -type f | sort | while read -r f; do
    cmp -s "$f" "$root/$f" || echo "  $f"
  done)
  [ -z "$drift" ] || fail "checked-in files differ from what tools/make_screens.py and tools/layouts.py write (edit the generator, run it from the repository root and commit its output):
$drift"
  # Every window and cell comes from the generator: a file there that it does not write is stale.
  stale=$(find assets/Prefabs/Windows assets/Prefabs/Cells -type f | sort | while read -r f; do
    [ -e "$work/$f" ] || echo "  $f"
  done)
  [ -z "$stale" ] || fail "no generator writes these checked-in files (add them to tools/make_screens.py or remove them):
$stale"
fi

[ "$status" -eq 0 ] && echo "check-house: ok"
exit "$status"
