#!/usr/bin/env bash
# The form and file dialogs in the browser, worked as their Xvfb tours work
# them. namelist.f (tests/dialogs): a field typed wrong is marked and OK
# refused until it is mended, each kind of field edited, OK, and the
# program's READ gives the values typed; the second dialog is cancelled
# with Escape. files.f: the open dialog lists only the file types set
# (another type chosen lists more), browses into a folder (shown as it is
# after a reload) and back, and
# ignores a file the page was not shown; the save dialog asks before
# replacing a file (No goes back, Yes takes it); a path typed whole into
# the last is answered as typed.
# Runs inside with-browser.sh. Usage: forms_tour.sh NAMELIST FILES SHOTS-DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tour.sh
source "$here/tour.sh"
namelist=$1 files=$2 shots=$3
use_scratch
mkdir -p "$shots"
export GFORTRAN_UNBUFFERED_PRECONNECTED=y
dialog() { echo "css:[data-kind=DIALOG][data-type=$1]"; }
# The innermost dialog's title.
title='css:.aw-modal:last-child .aw-title'

# The namelist dialog.
cd "$scratch" || exit 1
web_start "$scratch/nml.out" "$scratch/nml.err" "$namelist"
browse open "$web_address"
browse wait "$(dialog form)"
shows "$title" "Namelist test"
browse shot "$shots/web_namelist.png"
first='document.querySelector(".aw-form input")'
ok='document.querySelector("[data-type=form] .aw-dialog-buttons button")'
browse key End shift+Home
browse type 4x2
# (4x2 for an INTEGER: marked, OK off)
page_is "$first.classList.contains('aw-marked') && $ok.disabled" true
browse shot "$shots/web_namelist_marked.png"
browse key Return
sleep 0.5
[ "$(browse count "$(dialog form)")" = 1 ] || fail "OK was taken with a field marked"
[ -s "$scratch/nml.out" ] && fail "the program answered with a field marked: $(cat "$scratch/nml.out")"
# Mended; then X, FLAG (a check box: Space), NAME, A (a shorter list keeps
# A(3)) and K (a repeat).
browse key End shift+Home
browse type 42
browse key Tab End shift+Home
browse type -2.5
browse key Tab space Tab End shift+Home
browse type "it's"
browse key Tab End shift+Home
browse type "9, 8"
browse key Tab End shift+Home
browse type "3*5"
browse shot "$shots/web_namelist_edited.png"
browse key Return
shows "$title" "Namelist again"
browse key End shift+Home
browse type 99
browse key Escape
wait_exit "$web_pid" 15 "$namelist" || fail "the namelist program failed: $(cat "$scratch/nml.err")"
expected="N  42 X  -2.50 FLAG F NAME it's     A  9.00  8.00  3.00 K  5  5  5
cancelled, text unchanged"
[ "$(cat "$scratch/nml.out")" = "$expected" ] || fail "expected:
$expected
got:
$(cat "$scratch/nml.out")"
web_errors "$scratch/nml.err"

# The file dialogs, in a folder of a few files.
mkdir -p "$scratch/files/subdir_one/subdir_two"
cd "$scratch/files" || exit 1
touch a.dat b.txt y.txt z.log subdir_one/inner.dat
there=$PWD
# listed JSON: the dialog lists these entries (a JSON string), soon.
listed() { page_is '[...document.querySelectorAll(".aw-file-entry")].map(e => e.textContent).join(" ")' "$1"; }
web_start "$scratch/files.out" "$scratch/files.err" "$files"
browse open "$web_address"
browse wait "$(dialog file_open)"
shows "$title" "Open test"
browse wait "Which data file shall be read?"
listed '"subdir_one/ a.dat b.txt y.txt"'
browse shot "$shots/web_file_open.png"
# Another type lists every file; into a folder and back up.
browse choose 'css:.aw-file-types' 2
listed '"subdir_one/ a.dat b.txt y.txt z.log"'
browse double 'subdir_one/'
listed '"subdir_two/ inner.dat"'
# A reload shows the dialog as it is now.
browse reload
browse wait "$(dialog file_open)"
listed '"subdir_two/ inner.dat"'
[ "$(browse text 'css:.aw-file-folder')" = "$there/subdir_one" ] || fail "the folder shown: $(browse text 'css:.aw-file-folder')"
browse click Up
listed '"subdir_one/ a.dat b.txt y.txt z.log"'
browse choose 'css:.aw-file-types' 1
listed '"subdir_one/ a.dat b.txt y.txt"'
# A file the page was not shown, asked for as if listed: ignored, with a
# line on standard error, and the dialog stays.
number=$(page 'AW.dialogs[AW.dialogs.length - 1].number')
page "AW.send({t: 'answer', dialog: $number, button: 'ok', file: 'z.log'}), 1" >/dev/null
page "AW.send({t: 'answer', dialog: $number, button: 'ok', file: '../files/a.dat'}), 1" >/dev/null
both_ignored() { [ "$(grep -c 'not listed' "$scratch/files.err")" -eq 2 ]; }
_until both_ignored || fail "forged choices: $(cat "$scratch/files.err")"
[ "$(browse count "$(dialog file_open)")" = 1 ] && [ ! -s "$scratch/files.out" ] ||
  fail "a file that was not listed was taken: $(cat "$scratch/files.out")"
browse double y.txt

browse wait "$(dialog file_save)"
shows "$title" "Save test"
browse type a.dat
browse key Return
browse wait 'css:.aw-file-replace'
browse shot "$shots/web_file_replace.png"
browse key Escape # No: back in the dialog, the name kept
browse gone 'css:.aw-file-replace'
[ "$(page 'document.querySelector(".aw-file-name").value')" = '"a.dat"' ] || fail "the name after No"
browse key Return
browse wait 'css:.aw-file-replace'
browse key Return # Yes: replace it

shows "$title" "Typed test"
path="$there/subdir_one/subdir_two/new results.dat"
browse key End shift+Home
browse type "$path"
browse key Return
wait_exit "$web_pid" 15 "$files" || fail "the files program failed: $(cat "$scratch/files.err")"
expected="open $there/y.txt
save $there/a.dat
typed $path"
got=$(sed 's/ *$//' "$scratch/files.out")
[ "$got" = "$expected" ] || fail "expected:
$expected
got:
$got"
grep -v 'not listed' "$scratch/files.err" >"$scratch/files.address"
web_errors "$scratch/files.address"
echo "form and file dialogs in the browser as natively"
