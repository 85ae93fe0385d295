#!/usr/bin/env bash
# Installs a build into a staging folder (DESTDIR), checks what a desktop and a packager
# need is there and valid, then runs the installed program headless from another folder
# with a fresh home: it must find the installed assets and write nothing outside its
# per-user data folder.
#   scripts/install-test.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
WORK=$(mktemp -d)   # the staged install and the player's home
OUT=$(mktemp -d)    # what this script keeps of the runs
trap 'rm -rf "$WORK" "$OUT"' EXIT
STAGE="$WORK/stage"
fail() { echo "install-test: $*" >&2; exit 1; }

DESTDIR="$STAGE" cmake --install "$BUILD" --prefix /usr >"$OUT/install.log" || { cat "$OUT/install.log"; fail "cmake --install failed"; }
PREFIX="$STAGE/usr"
for f in bin/tilestack share/tilestack/Scenes/Game.json share/tilestack/pictures/faces.json \
         share/applications/tilestack.desktop share/metainfo/org.example.tilestack.metainfo.xml \
         share/icons/hicolor/64x64/apps/tilestack.png share/icons/hicolor/128x128/apps/tilestack.png \
         share/icons/hicolor/256x256/apps/tilestack.png share/icons/hicolor/scalable/apps/tilestack.svg \
         share/man/man6/tilestack.6; do
  [ -e "$PREFIX/$f" ] || fail "missing $f"
done
desktop-file-validate "$PREFIX/share/applications/tilestack.desktop" || fail "desktop file is not valid"
appstreamcli validate --no-net --pedantic "$PREFIX/share/metainfo/org.example.tilestack.metainfo.xml" >"$OUT/appstream.log" 2>&1 \
  || { cat "$OUT/appstream.log"; fail "AppStream metainfo is not valid"; }

# A player's session: a fresh home, started from a folder of its own, no hint where assets are.
mkdir -p "$WORK/home" "$WORK/elsewhere"
touch "$WORK/before"
sleep 1  # file times have a resolution of a second on some file systems
run() {
  (cd "$WORK/elsewhere" && env -u TILESTACK_ASSETS HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/.local/share" \
     SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$PREFIX/bin/tilestack" "$@")
}
run --version | grep -q '^tilestack ' || fail "--version printed nothing"
run --headless --print-level 1 --seed 1 >"$OUT/level.json" 2>"$OUT/print.log" || { cat "$OUT/print.log"; fail "--print-level 1 failed"; }
grep -q '^{"levelId":1,' "$OUT/level.json" || fail "--print-level 1 printed no level record"
grep -q "assets from $PREFIX/share/tilestack" "$OUT/print.log" || { cat "$OUT/print.log"; fail "did not read the installed assets"; }
run --headless --autoplay 1 --seed 1 >"$OUT/autoplay.out" 2>"$OUT/autoplay.log" || { tail -20 "$OUT/autoplay.log"; fail "autoplay failed"; }
grep -q "assets from $PREFIX/share/tilestack" "$OUT/autoplay.log" || fail "autoplay did not read the installed assets"

DATA="$WORK/home/.local/share/tilestack/tilestack"
[ -f "$DATA/settings.json" ] || fail "no settings in the data folder $DATA"
[ -f "$DATA/tilestack.log" ] || fail "no log in the data folder $DATA"
written=$(find "$WORK" -newer "$WORK/before" ! -type d ! -path "$DATA/*")
[ -z "$written" ] || fail "wrote outside its data folder: $written"
[ -z "$(ls -A "$WORK/elsewhere")" ] || fail "wrote into the folder it was started from"
echo "install-test: ok ($(find "$STAGE" -type f | wc -l) files installed, data in $DATA)"
