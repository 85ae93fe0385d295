#!/usr/bin/env bash
# scripts/check-house.sh on copies of this tree: as it stands it passes; with one break of
# each rule it fails and names every file.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_house_test: $*" >&2; exit 1; }

clean="$work/clean"
mkdir "$clean"
cp -r src app tools assets "$clean/"
echo '#include <SDL.h>' >"$clean/src/platform/sdl/HouseProbe.cpp"  # the backend may
scripts/check-house.sh "$clean" >"$work/clean.log" 2>&1 || { cat "$work/clean.log"; fail "a clean tree failed"; }

broken="$work/broken"
cp -r "$clean" "$broken"
echo '#include "../screens/GameView.h"' >"$broken/src/props/HouseProbe.cpp"
echo '#include <SDL2/SDL_mixer.h>' >"$broken/src/widgets/HouseProbe.cpp"
echo '#include "board/TileData.h"' >"$broken/src/platform/core/HouseProbe.h"
sed -i 's/"sortingOrder": [0-9]*/"sortingOrder": 99/' "$broken/assets/Prefabs/Windows/PauseGameView.json"
echo '{}' >"$broken/assets/Prefabs/Windows/Forgotten.json"
if scripts/check-house.sh "$broken" >"$work/broken.log" 2>&1; then
  cat "$work/broken.log"
  fail "a tree breaking every rule passed"
fi
for name in src/props/HouseProbe.cpp src/widgets/HouseProbe.cpp src/platform/core/HouseProbe.h \
            assets/Prefabs/Windows/PauseGameView.json assets/Prefabs/Windows/Forgotten.json; do
  grep -q "$name" "$work/broken.log" || { cat "$work/broken.log"; fail "the failure does not name $name"; }
done
if grep -q "src/platform/sdl/HouseProbe.cpp" "$work/broken.log"; then
  cat "$work/broken.log"
  fail "the SDL backend's own include was named"
fi
echo "check_house_test: ok"
