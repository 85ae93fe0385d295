#!/usr/bin/env bash
# Installs what the browser build and its test need on Debian 12: emscripten, the tools
# that make the site (font subsetter), headless Chromium for the browser test, and deb-src
# entries so the C libraries can be built for the web from Debian's own sources.
set -euo pipefail

PACKAGES=(emscripten nodejs python3 python3-websocket fonttools chromium dpkg-dev
          fonts-dejavu-core fonts-noto-color-emoji libmbedtls-dev ca-certificates)
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

# deb-src mirrors the binary sources already configured, so `apt-get source` reads from
# the same archive and suites the machine installs from.
SRC_LIST=/etc/apt/sources.list.d/tilestack-web-src.sources
need_update=0
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -n 's/^Types: deb$/Types: deb-src/;p' /etc/apt/sources.list.d/debian.sources | $SUDO tee "$SRC_LIST" >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $SUDO tee /etc/apt/sources.list.d/tilestack-web-src.list >/dev/null
  else
    echo "web-packages: no apt sources found to mirror as deb-src" >&2
    exit 1
  fi
  need_update=1
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] || [ "$need_update" = 1 ]; then
  echo "web-packages: installing ${missing[*]:-(source lists only)}"
  $SUDO apt-get update -qq
  [ ${#missing[@]} -gt 0 ] && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
exit 0
