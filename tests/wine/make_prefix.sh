#!/usr/bin/env bash
# Makes the Wine prefix the tests copy, once: wineboot, then the two
# settings that make runs fast and stable without a window manager (Wine
# draws its own frames and focuses new windows). Usage: make_prefix.sh DIR
set -eu
dir=$1
[ -f "$dir/.done" ] && exit 0
rm -rf "$dir"
export WINEPREFIX=$dir WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=d"
unset DISPLAY
wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
wineserver -w
# Wine's own fonts (Debian's fonts-wine), Marlett among them for the
# caption's boxes: this Wine build does not look in their folder itself.
if [ -d /usr/share/wine/fonts ]; then
  cp /usr/share/wine/fonts/*.ttf "$dir/drive_c/windows/Fonts/" 2>/dev/null || true
fi
touch "$dir/.done"
echo "wine prefix made in $dir"
