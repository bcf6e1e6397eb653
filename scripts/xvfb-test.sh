#!/usr/bin/env bash
# A private X display for the window tests: Xvfb with the openbox window
# manager, its own folder under /tmp, no TCP listener. A display of the user
# is not touched.
#
#   scripts/xvfb-test.sh start   prints "DIR :N" of the running display
#   scripts/xvfb-test.sh stop DIR
#
# Tests find it through VELTRANE_TEST_DISPLAY=:N.
set -uo pipefail

start() {
  command -v Xvfb >/dev/null || { echo "xvfb-test: Xvfb is not installed" >&2; return 1; }
  command -v openbox >/dev/null || { echo "xvfb-test: openbox is not installed" >&2; return 1; }
  local dir n xpid wpid i
  dir=$(mktemp -d /tmp/vtrn-xvfb.XXXXXX) || return 1
  for n in $(shuf -i 100-899 -n 8); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1600x1200x24 -nolisten tcp -noreset >"$dir/xvfb.log" 2>&1 &
    xpid=$!
    for i in $(seq 1 100); do
      [ -S "/tmp/.X11-unix/X$n" ] && break
      kill -0 "$xpid" 2>/dev/null || break
      sleep 0.05
    done
    if [ -S "/tmp/.X11-unix/X$n" ] && kill -0 "$xpid" 2>/dev/null; then
      echo "$xpid" > "$dir/xvfb.pid"
      DISPLAY=":$n" HOME="$dir" openbox --sm-disable >"$dir/openbox.log" 2>&1 &
      wpid=$!
      echo "$wpid" > "$dir/openbox.pid"
      # The window manager has started once it owns the screen's selection.
      for i in $(seq 1 100); do
        DISPLAY=":$n" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        kill -0 "$wpid" 2>/dev/null || break
        sleep 0.05
      done
      if kill -0 "$wpid" 2>/dev/null; then
        echo "$dir :$n"
        return 0
      fi
      echo "xvfb-test: openbox did not start; see $dir/openbox.log" >&2
      kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null
      return 1
    fi
    kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null
  done
  echo "xvfb-test: the display did not start; see $dir/xvfb.log" >&2
  return 1
}

stop() {
  local dir=$1 f pid
  case "$dir" in /tmp/vtrn-xvfb.*) ;; *) echo "xvfb-test: not a test display folder: $dir" >&2; return 1 ;; esac
  for f in openbox.pid xvfb.pid; do
    [ -f "$dir/$f" ] || continue
    pid=$(cat "$dir/$f")
    kill "$pid" 2>/dev/null
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
  done
  rm -rf "$dir"
}

case "${1:-}" in
  start) start ;;
  stop) stop "${2:?folder}" ;;
  *) echo "usage: $0 start | stop DIR" >&2; exit 2 ;;
esac
