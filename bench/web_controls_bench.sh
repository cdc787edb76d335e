#!/usr/bin/env bash
# web_controls_bench on a page in a private headless browser: the page
# clicks Done once its text view shows the last line appended; then it
# jumps 100 times to rows spread over the 100,000 of the table and times
# each until the rows in view are drawn (the program sends only those).
#   web_controls_bench.sh PROGRAM
set -u
here=$(cd "$(dirname "$0")" && pwd)
support=$here/../tests/support
# shellcheck disable=SC2016 # expanded by the inner shell
"$support/with-browser.sh" bash -c '
  source "$1/browser.sh"
  use_scratch
  web_start "$scratch/out" "$scratch/err" "$2"
  browse open "$web_address"
  browse wait "BUTTON:Start"
  done_id="Number([...document.querySelectorAll(\"[data-kind=BUTTON]\")].find((b) => b.textContent === \"Done\").dataset.id)"
  browse eval "(() => {
    const view = document.querySelector(\"[data-kind=TEXT_VIEW]\");
    let sent = false;
    new MutationObserver(() => {
      if (!sent && view.lastChild && view.lastChild.textContent.endsWith(\"batch  99999: pi = 3.14159 +- 0.0099999\")) {
        sent = true;
        AW.send({t: \"click\", id: $done_id});
      }
    }).observe(view, {childList: true, characterData: true, subtree: true});
    return 1;
  })()" >/dev/null
  browse click "BUTTON:Start"
  for ((i = 0; i < 600; i++)); do grep -q "until the page" "$scratch/out" && break; sleep 0.1; done
  cat "$scratch/out"
  browse eval "(() => {
    const el = document.querySelector(\"[data-kind=TABLE]\"), h = el.awDesc.row_height;
    const times = [];
    const jump = (k) => {
      const row = 1 + (k * 7919) % 99900, t0 = performance.now();
      el.scrollTop = (row - 1) * h;
      const drawn = () => {
        if (!el.querySelector(\".aw-cell[data-row=\\\"\" + (row + 5) + \"\\\"]\")) return setTimeout(drawn, 1);
        times.push(performance.now() - t0);
        if (k + 1 < 100) return jump(k + 1);
        times.sort((a, b) => a - b);
        window.benchResult = \"100 jumps in a table of 100,000 rows, until drawn: median \" +
          times[50].toFixed(1) + \" ms, 95th percentile \" + times[95].toFixed(1) + \" ms; \" +
          document.querySelectorAll(\".aw-row\").length + \" rows on the page\";
      };
      drawn();
    };
    jump(0);
    return 1;
  })()" >/dev/null
  for ((i = 0; i < 300; i++)); do
    result=$(browse eval "window.benchResult || \"\"")
    [ "$result" != "\"\"" ] && break
    sleep 0.1
  done
  echo "$result" | tr -d "\""
  browse eval "AW.send({t: \"click\", id: $done_id}), 1" >/dev/null
  wait_exit "$web_pid" 30 "the bench" || fail "the bench failed"
' bench "$support" "$1"
