#!/usr/bin/env bash
# Builds tilestack for the browser: installs what it needs (scripts/web-packages.sh),
# builds the C libraries from Debian's sources into a cached prefix (scripts/web/deps.sh),
# cuts the emoji font to what the game shows (tools/web_fonts.py), builds the game with
# emscripten and writes a static site to build-web/site/ that any web server can serve:
#
#   scripts/web.sh && python3 -m http.server -d build-web/site 8000
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"
JOBS="${JOBS:-$(nproc)}"
BUILD="${WEB_BUILD_DIR:-build-web}"
say() { echo "web: $*" >&2; }

scripts/web-packages.sh
# Debian's emscripten: its optimizer finds its node modules here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
command -v emcc >/dev/null || { say "emcc not found after installing emscripten"; exit 1; }

t0=$SECONDS
PREFIX="$(JOBS="$JOBS" scripts/web/deps.sh | tail -1)"
say "libraries ready in $((SECONDS - t0)) s: $PREFIX"

FONTS="$BUILD/fonts"
/usr/bin/python3 tools/web_fonts.py "$ROOT" "$FONTS"

LAUNCHER=""
command -v ccache >/dev/null && LAUNCHER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
t0=$SECONDS
emcmake cmake -S . -B "$BUILD/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DTILESTACK_WEB_PREFIX="$PREFIX" -DTILESTACK_WEB_FONTS="$ROOT/$FONTS" $LAUNCHER >"$BUILD/configure.log" 2>&1 ||
  { tail -30 "$BUILD/configure.log" >&2; say "configure failed (log: $BUILD/configure.log)"; exit 1; }
cmake --build "$BUILD/game" -j"$JOBS" --target tilestack
say "game built in $((SECONDS - t0)) s"

SITE="$BUILD/site"
rm -rf "$SITE"
mkdir -p "$SITE"
cp "$BUILD/game/tilestack.js" "$BUILD/game/tilestack.wasm" "$BUILD/game/tilestack.data" "$SITE/"
cp web/index.html web/manifest.webmanifest web/sw.js "$SITE/"
/usr/bin/python3 tools/web_icon.py "$SITE"
# The service worker's cache is named after what it caches, so a new build replaces it.
version="$(cat "$SITE"/tilestack.* | sha256sum | cut -c1-12)"
sed -i "s/@VERSION@/$version/" "$SITE/sw.js"
for f in tilestack.wasm tilestack.data tilestack.js; do
  printf 'web: %-16s %8d bytes, %8d gzipped\n' "$f" "$(stat -c %s "$SITE/$f")" "$(gzip -9c "$SITE/$f" | wc -c)" >&2
done
say "site ready in $SITE (serve it with: python3 -m http.server -d $SITE 8000)"
