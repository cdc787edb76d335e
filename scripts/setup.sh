#!/usr/bin/env bash
# Installs the Debian packages the build, the demos and the tests need.
# As root it runs apt-get; otherwise it prints the one line to run and fails.
set -eu
packages=(cmake make g++ g++-multilib gfortran f2c libf2c2-dev libfltk1.3-dev libx11-dev
  libgtest-dev xvfb xdotool x11-utils imagemagick valgrind pkg-config)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run this once, then try again:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
