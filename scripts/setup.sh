#!/usr/bin/env bash
# Installs the Debian packages the build, the demos and the tests need,
# for x86_64, for the 32-bit (i386) build beside it and for the Windows
# builds (mingw-w64, Wine). `setup.sh demo` installs only what building
# and touring the demonstration programs on x86_64 needs.
# As root it runs apt-get; otherwise it prints the lines to run and fails.
set -eu
# The x86_64 build (its test targets too: the tour's helpers are among
# them) and the tour under Xvfb with its screenshots.
packages=(cmake make g++ gfortran f2c libf2c2-dev libfltk1.3-dev libx11-dev libgtest-dev
  libpng-dev xvfb xdotool x11-utils imagemagick)
# Drawing areas are painted with cairo (found by pkg-config), text in DejaVu.
packages+=(libcairo2-dev pkg-config fonts-dejavu-core)
# The web backend's server (civetweb) and its messages (nlohmann's JSON).
packages+=(libcivetweb-dev nlohmann-json3-dev)
if [ "${1:-}" != demo ]; then
  packages+=(g++-multilib gfortran-multilib valgrind pkg-config libblas-dev libxml2-utils strace
    libf2c2-dev:i386 libfltk1.3-dev:i386 libx11-dev:i386 libgtest-dev:i386 libc6-dbg:i386
    libblas-dev:i386 libpng-dev:i386 libcairo2-dev:i386)
  # PDF saves are read back by poppler.
  packages+=(poppler-utils)
  # SVG saves are read back by xmllint (libxml2-utils, above) and rsvg-convert.
  packages+=(librsvg2-bin)
  # A text view's copied selection is read from the clipboard by xclip.
  packages+=(xclip)
  # The entry-point table's check (Debian's python3), and LLVM flang, the
  # third Fortran compiler (64-bit Linux).
  packages+=(python3 flang-19)
  # The Windows builds: mingw-w64 cross compilers and Wine to test under
  # (wine32 is an i386 package too).
  packages+=(gcc-mingw-w64-i686 g++-mingw-w64-i686 gfortran-mingw-w64-i686 gcc-mingw-w64-x86-64
    g++-mingw-w64-x86-64 gfortran-mingw-w64-x86-64 wine wine32 wine64 fonts-wine)
  # The Windows builds' PNG files are compressed with mingw-w64's zlib.
  packages+=(libz-mingw-w64-dev)
  # The browser tours: headless Chromium driven through its DevTools protocol
  # by a client from npm, kept in tests/support by its package-lock.json.
  packages+=(chromium nodejs)
  command -v npm >/dev/null || packages+=(npm)
  # The web server's i386 build, and its security tests' clients: curl, and
  # node with npm's ws (installed below from the tests' package-lock.json).
  packages+=(libcivetweb-dev:i386 curl)
fi
# browser_client: the tours' DevTools client, as its lock names it.
browser_client() {
  local dir
  dir=$(cd "$(dirname "$0")/../tests/support" && pwd)
  [ "${1:-}" = demo ] || [ -d "$dir/node_modules/chrome-remote-interface" ] ||
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
}
# npm's packages the tests use, each folder from its package-lock.json.
npm_folders() {
  [ "${1:-}" != demo ] || return 0
  local here dir
  here=$(cd "$(dirname "$0")/.." && pwd)
  for dir in tests/web/security/node; do
    [ -d "$here/$dir/node_modules/ws" ] ||
      npm ci --prefix "$here/$dir" --no-audit --no-fund --loglevel=error >/dev/null
  done
}
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && { browser_client "${1:-}"; npm_folders "${1:-}"; exit 0; }
# The :i386 packages (and wine32) need the architecture known to dpkg.
add_i386=""
if [[ " ${missing[*]}" == *:i386* || " ${missing[*]} " == *" wine32 "* ]]; then
  dpkg --print-foreign-architectures | grep -qx i386 || add_i386="dpkg --add-architecture i386"
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run this once, then try again:" >&2
  [ -z "$add_i386" ] || echo "  sudo $add_i386" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
[ -z "$add_i386" ] || $add_i386
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
browser_client "${1:-}"; npm_folders "${1:-}"
