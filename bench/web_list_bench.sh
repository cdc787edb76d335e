#!/usr/bin/env bash
# web_list_bench side by side: natively on a private Xvfb, then on a page in
# a private headless browser, which clicks Done each time its list box
# shows all the lines (a new list box each round).
#   web_list_bench.sh PROGRAM
set -u
here=$(cd "$(dirname "$0")" && pwd)
support=$here/../tests/support
program=$1
"$support/with-xvfb.sh" "$program" || exit 1
# shellcheck disable=SC2016 # expanded by the inner shell
"$support/with-browser.sh" bash -c '
  source "$1/browser.sh"
  use_scratch
  web_start "$scratch/out" "$scratch/err" "$2"
  browse open "$web_address"
  browse wait "BUTTON:Start"
  browse eval "(() => {
    const done = Number([...document.querySelectorAll(\"[data-kind=BUTTON]\")]
      .find((b) => b.textContent === \"Done\").dataset.id);
    const reported = new WeakSet();
    new MutationObserver(() => {
      for (const list of document.querySelectorAll(\"[data-kind=LIST_BOX][data-count=\\\"10000\\\"]\"))
        if (!reported.has(list)) {
          reported.add(list);
          AW.send({t: \"click\", id: done});
        }
    }).observe(document.body, {subtree: true, childList: true, attributes: true,
                               attributeFilter: [\"data-count\"]});
    return done;
  })()" >/dev/null
  browse click "BUTTON:Start"
  wait_exit "$web_pid" 120 "the bench" || fail "the bench failed"
  cat "$scratch/out"
' bench "$support" "$program"
