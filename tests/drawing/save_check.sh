#!/usr/bin/env bash
# Saves through save.f onto a table of targets and checks each outcome: the
# status and the one line on standard error, what stands at the name
# afterwards, and that nothing else is left where the save wrote.
# Runs inside with-xvfb.sh. Usage: save_check.sh PROGRAM
#   A Windows build (PROGRAM.exe) runs under Wine (inside
#   tests/wine/with-wine.sh).
set -u
program=$(realpath "$1")
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
trap 'chmod -R u+w "$scratch"; _clean_up' EXIT # a case leaves its folder read-only
chmod 755 "$scratch" # the cases run as another user reach their folder
umask 022
run=("$program") platform=linux
[[ $program != *.exe ]] || run=(wine "$program") platform=wine
[ "$(id -u)" -eq 0 ] && root=yes || root=no
# gfortran's run-time library ends the program on SIGXFSZ even when the
# signal is ignored; a program through f2c then sees the failed write.
[[ $program == *_f2c ]] && route=f2c || route=gfortran

is_new() { # FILE: a complete picture from the program
  case $1 in
  *.svg) tail -c 7 "$1" | grep -q '</svg>' ;;
  *) [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = '211PNG' ] ;;
  esac
}
holds_old() { [ "$(cat "$1")" = old ]; }
mode_is() { [ "$(stat -c %a "$2")" = "$1" ]; }
# shellcheck disable=SC2034 # used by the table, through eval
long=$(printf 'n%.0s' $(seq 251)).svg # 255 characters, the longest name

failures=0 n=0
# on: all, linux, wine, f2c (Linux through f2c), root (Linux as root), user
# (Linux as a user who is not root: nobody when the test runs as root).
# status: 0, 1, or killed (by SIGXFSZ). how: - or fsize (written files
# limited to 64 KB, as a filesystem that fills up: SIGXFSZ ends the program
# midway) or fsize-ignored (the same with SIGXFSZ ignored: the write fails).
while IFS='|' read -r on name setup file status line check how; do
  case $on in
  all) ;;
  root) [ $platform = linux ] && [ "$root" = yes ] || continue ;;
  user) [ $platform = linux ] || continue ;;
  f2c) [ $platform = linux ] && [ "$route" = f2c ] || continue ;;
  *) [ "$on" = $platform ] || continue ;;
  esac
  dir=$scratch/case$((++n))
  mkdir "$dir" && cd "$dir" || exit 1
  eval "$setup" || fail "$name: setup failed"
  eval "file=\"$file\" line=\"$line\""
  before=$(find . -mindepth 1 | sort)
  prefix=()
  [ "$on" = user ] && [ "$root" = yes ] && prefix=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  [ "$how" = fsize ] && prefix=(bash -c 'ulimit -f 64 && exec "$@"' -)
  [ "$how" = fsize-ignored ] && prefix=(bash -c 'ulimit -f 64 && trap "" XFSZ && exec "$@"' -)
  # (the shell's own line on a program ended by a signal is not wanted)
  { printf '100000\n%s\n' "$file" | timeout 20 "${prefix[@]}" "${run[@]}" >"$dir.out" 2>"$dir.err"; } 2>/dev/null
  got=$?
  sed -i 's/\r$//' "$dir.out" "$dir.err"
  want_err=""
  [ -z "$line" ] || want_err="appwrap: save_drawing: $line"
  problem=""
  if [ "$status" = killed ]; then
    [ $got -eq $((128 + 25)) ] || problem="the program ended with status $got, not by SIGXFSZ"
  elif [ $got -ne 0 ]; then
    problem="the program ended with status $got"
  fi
  if [ -n "$problem" ]; then
    :
  elif [ "$status" = killed ]; then
    eval "$check" || problem="after the save: $check"
  elif [ "$(cat "$dir.out")" != "saved $status" ]; then
    problem="it printed '$(cat "$dir.out")', expected 'saved $status'"
  elif [ "$(cat "$dir.err")" != "$want_err" ]; then
    problem="standard error '$(cat "$dir.err")', expected '$want_err'"
  elif ! eval "$check"; then
    problem="after the save: $check"
  else
    # Nothing new but the saved file, where a link led.
    made=$(realpath -m --relative-to=. "$file")
    extra=$(comm -13 <(echo "$before") <(find . -mindepth 1 | sort) | grep -vxF -e "./$file" -e "./$made")
    [ -z "$extra" ] || problem="left behind: $extra"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: $name: $problem" >&2
    failures=$((failures + 1))
  fi
  cd "$scratch" || exit 1
done <<'END'
all|a new file|:|new.svg|0||is_new new.svg && mode_is 644 new.svg|-
all|a link to a file in another folder|mkdir sub && echo old >sub/t.svg && ln -s sub/t.svg link.svg|link.svg|0||[ "$(readlink link.svg)" = sub/t.svg ] && is_new sub/t.svg|-
all|a chain of links, one absolute|mkdir sub && echo old >sub/t.png && ln -s "$PWD/sub/t.png" a.png && ln -s a.png b.png|b.png|0||[ -L a.png ] && [ -L b.png ] && is_new sub/t.png|-
linux|a link to no file yet|mkdir sub && ln -s sub/made.svg link.svg|link.svg|0||[ -L link.svg ] && is_new sub/made.svg|-
linux|a link to itself|ln -s loop.svg loop.svg|loop.svg|1|cannot save to loop.svg: Too many levels of symbolic links|[ -L loop.svg ]|-
linux|mode 600 kept|echo old >p.png && chmod 600 p.png|p.png|0||is_new p.png && mode_is 600 p.png|-
root|owner and group kept|echo old >o.png && chown 65534:65534 o.png && chmod 640 o.png|o.png|0||is_new o.png && [ "$(stat -c %u:%g o.png)" = 65534:65534 ] && mode_is 640 o.png|-
root|mode 444 as root, who may write it|echo old >r.png && chmod 444 r.png|r.png|0||is_new r.png && mode_is 444 r.png|-
user|mode 444 in a folder the user may write|chmod 777 . && echo old >r.png && chmod 444 r.png|r.png|1|cannot save over r.png: Permission denied|holds_old r.png && mode_is 444 r.png|-
user|a writable file in a folder the user may not write|echo old >w.png && chmod 666 w.png && chmod 555 .|w.png|1|cannot save over w.png: its folder is not writable|holds_old w.png|-
wine|a read-only file|echo old >r.png && chmod 444 r.png|r.png|1|cannot save over r.png: the file is read-only|holds_old r.png|-
all|a hard link keeps the old content|echo old >h.svg && ln h.svg other.svg|h.svg|0||is_new h.svg && holds_old other.svg|-
linux|a save ended midway by a full file keeps the old file|echo old >w.svg|w.svg|killed||holds_old w.svg|fsize
f2c|a write failed midway keeps the old file|echo old >w.svg|w.svg|1|cannot write w.svg: File too large|holds_old w.svg|fsize-ignored
linux|a FIFO, refused without waiting for a reader|mkfifo f.svg|f.svg|1|cannot save over f.svg: it is a FIFO, not a regular file|[ -p f.svg ]|-
root|a device node|mknod d.png c 1 3|d.png|1|cannot save over d.png: it is a device, not a regular file|[ -c d.png ]|-
all|a folder|mkdir f.png|f.png|1|cannot save over f.png: it is a folder|[ -d f.png ] && [ -z "$(ls -A f.png)" ]|-
all|a name of 255 characters|:|$long|0||is_new "$long"|-
linux|a name of 256 characters|:|${long}x|1|cannot create ${long}x: File name too long|:|-
linux|a name Windows reserves, on Linux|:|aux.svg|0||is_new aux.svg|-
wine|aux.svg|:|aux.svg|1|cannot save to aux.svg: AUX is a device name reserved by Windows|:|-
wine|CON|:|CON|1|cannot save to CON: CON is a device name reserved by Windows|:|-
wine|Nul.png in a folder|mkdir sub|sub/Nul.png|1|cannot save to sub/Nul.png: NUL is a device name reserved by Windows|:|-
wine|com7.svg|:|com7.svg|1|cannot save to com7.svg: COM7 is a device name reserved by Windows|:|-
wine|lpt1.png|:|lpt1.png|1|cannot save to lpt1.png: LPT1 is a device name reserved by Windows|:|-
END
[ "$n" -gt 0 ] || fail "no case ran"
[ "$failures" -eq 0 ] || fail "$failures of $n saves went wrong"
echo "$n saves as expected"
