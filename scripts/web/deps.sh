#!/usr/bin/env bash
# Builds the C libraries of the browser build from Debian's own source packages into a
# prefix kept outside the clone: ${TILESTACK_WEB_CACHE:-/var/cache/tilestack-web}/<key>.
# The key is made of the source versions and this script's own hash, so a prefix is
# reused until either changes. Prints the prefix on its last line.
#
# Emscripten's own ports download from the internet; these are built with emcmake and
# the fewest features the game uses: no shared libraries, no docs, tests or samples,
# no threads, no JIT, -O2.
set -euo pipefail

CACHE="${TILESTACK_WEB_CACHE:-/var/cache/tilestack-web}"
JOBS="${JOBS:-$(nproc)}"
SOURCES=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype libpng1.6 zlib pcre2 mbedtls simdjson)

say() { echo "web-deps: $*" >&2; }

mkdir -p "$CACHE/sources"
# A version in the security pocket may list a source that the archive does not serve:
# take the newest version whose source downloads.
fetch() {
  local pkg="$1" ver
  for ver in $(apt-cache showsrc "$pkg" | sed -n 's/^Version: //p' | sort -rV | uniq); do
    if ls "$CACHE/sources/$pkg/$ver/"*.orig.tar.* >/dev/null 2>&1; then echo "$ver"; return 0; fi
    mkdir -p "$CACHE/sources/$pkg/$ver"
    if (cd "$CACHE/sources/$pkg/$ver" && apt-get source -qq --download-only "$pkg=$ver" >/dev/null 2>&1); then
      echo "$ver"; return 0
    fi
    say "$pkg $ver: source not served, trying an older version"
    rm -rf "$CACHE/sources/$pkg/$ver"
  done
  say "no source of $pkg could be downloaded (are deb-src entries configured? scripts/web-packages.sh adds them)"
  return 1
}

declare -A VERSION
versions=""
for pkg in "${SOURCES[@]}"; do
  VERSION[$pkg]="$(fetch "$pkg")"
  versions+="$pkg=${VERSION[$pkg]} "
done
# sed, not head: head would stop reading and pipefail would take the early close for a failure.
emcc_version="$(emcc --version 2>/dev/null | sed -n 1p)"
key="$(printf '%s\n%s\n' "$versions" "$emcc_version" | cat - "$0" | sha256sum | cut -c1-16)"
PREFIX="$CACHE/$key"
if [ -f "$PREFIX/.complete" ]; then
  say "reusing $PREFIX"
  echo "$PREFIX"
  exit 0
fi

say "building into $PREFIX ($versions)"
# A run that was cut short goes on from the last library it finished (each leaves a stamp).
WORK="$CACHE/work-$key"
mkdir -p "$WORK" "$PREFIX"
done_already() { [ -f "$PREFIX/.built-$1" ]; }
stamp() { touch "$PREFIX/.built-$1"; }
unpack() {
  local pkg="$1" tarball
  rm -rf "$WORK/$pkg"
  tarball="$(ls "$CACHE/sources/$pkg/${VERSION[$pkg]}/"*.orig.tar.* | grep -v '\.asc$' | grep -v -- '-ft2' | sed -n 1p)"
  mkdir -p "$WORK/$pkg"
  tar xf "$tarball" -C "$WORK/$pkg" --strip-components=1
  echo "$WORK/$pkg"
}

# -O2 goes in the Release flags only: configure checks then link without emscripten's
# JavaScript optimizer, which makes each of SDL's few hundred checks several times quicker.
unset CFLAGS CXXFLAGS LDFLAGS
# Debian's emscripten runs its JavaScript optimizer with node modules from here; without
# them every link fails, and with it every configure check.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# emcmake does not keep pkg-config away from the machine's own libraries.
export PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig" PKG_CONFIG_PATH=""
CMAKE_COMMON=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX"
              -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX"
              -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
              -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF)
cmake_build() {  # name, package, extra cmake args...
  local name="$1" src; shift 1
  if done_already "$name"; then shift; return 0; fi
  src="$(unpack "$1")"; shift
  local t0=$SECONDS
  emcmake cmake -S "$src" -B "$WORK/build-$name" "${CMAKE_COMMON[@]}" "$@" >"$WORK/$name.log" 2>&1 ||
    { say "$name: configure failed, see $WORK/$name.log"; tail -20 "$WORK/$name.log" >&2; exit 1; }
  cmake --build "$WORK/build-$name" -j"$JOBS" >>"$WORK/$name.log" 2>&1 &&
    cmake --install "$WORK/build-$name" >>"$WORK/$name.log" 2>&1 ||
    { say "$name: build failed, see $WORK/$name.log"; tail -20 "$WORK/$name.log" >&2; exit 1; }
  say "$name built in $((SECONDS - t0)) s"
  stamp "$name"
}

# zlib's CMake file is broken in the dfsg tarball; its own configure works.
done_already zlib || { src="$(unpack zlib)"; (cd "$src" && CFLAGS="-O2" emconfigure ./configure --static --prefix="$PREFIX" >"$WORK/zlib.log" 2>&1 &&
  emmake make -j"$JOBS" libz.a >>"$WORK/zlib.log" 2>&1 && emmake make install >>"$WORK/zlib.log" 2>&1) ||
  { say "zlib failed, see $WORK/zlib.log"; tail -20 "$WORK/zlib.log" >&2; exit 1; }
  say "zlib built"; stamp zlib; }
ZLIB=(-DZLIB_INCLUDE_DIR="$PREFIX/include" -DZLIB_LIBRARY="$PREFIX/lib/libz.a")

cmake_build libpng libpng1.6 "${ZLIB[@]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_FILES=ON
PNG=(-DPNG_PNG_INCLUDE_DIR="$PREFIX/include" -DPNG_LIBRARY="$PREFIX/lib/libpng16.a")

# Colour emoji are PNG bitmaps inside the font: FreeType needs libpng and zlib, nothing else.
# Its header checks fail under emcmake although both headers are there.
cmake_build freetype freetype "${ZLIB[@]}" "${PNG[@]}" -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON \
  -DHAVE_UNISTD_H=1 -DHAVE_FCNTL_H=1 \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

cmake_build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
  -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
SDL=(-DSDL2_DIR="$PREFIX/lib/cmake/SDL2")

cmake_build sdl2-ttf libsdl2-ttf "${SDL[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2" \
  -DFREETYPE_INCLUDE_DIR_ft2build="$PREFIX/include/freetype2" -DFREETYPE_INCLUDE_DIR_freetype2="$PREFIX/include/freetype2" \
  -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a" -Dfreetype_DIR="$PREFIX/lib/cmake/freetype"

# PNG only, read by stb and written by its built-in encoder.
cmake_build sdl2-image libsdl2-image "${SDL[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

# The game's clips are raw samples made at start: no decoders.
cmake_build sdl2-mixer libsdl2-mixer "${SDL[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON

cmake_build pcre2 pcre2 -DPCRE2_SUPPORT_JIT=OFF -DPCRE2_BUILD_PCRE2GREP=OFF -DPCRE2_BUILD_TESTS=OFF \
  -DPCRE2_SUPPORT_LIBBZ2=OFF -DPCRE2_SUPPORT_LIBZ=OFF -DPCRE2_SUPPORT_LIBEDIT=OFF -DPCRE2_SUPPORT_LIBREADLINE=OFF

# simdjson as its single-file amalgamation (the fallback kernel is what WebAssembly gets).
src="$(unpack simdjson)"
mkdir -p "$PREFIX/include" "$PREFIX/src"
cp "$src/singleheader/simdjson.h" "$PREFIX/include/"
cp "$src/singleheader/simdjson.cpp" "$PREFIX/src/"

# mbedtls: only the four files AES and Base64 need.
src="$(unpack mbedtls)"
mkdir -p "$PREFIX/include/mbedtls" "$PREFIX/src/mbedtls"
cp -r "$src/include/mbedtls/." "$PREFIX/include/mbedtls/"
[ -d "$src/include/psa" ] && cp -r "$src/include/psa" "$PREFIX/include/"
for f in aes base64 platform_util constant_time; do cp "$src/library/$f.c" "$PREFIX/src/mbedtls/"; done
cp "$src/library/"*.h "$PREFIX/src/mbedtls/" 2>/dev/null || true

rm -rf "$WORK"
touch "$PREFIX/.complete"
say "done"
echo "$PREFIX"
