#!/usr/bin/env bash
# A private CUPS scheduler for the tests: its own folder under /tmp, its own
# port on 127.0.0.1, no browsing, no web interface, no authentication (it
# listens on the loopback address only). A system scheduler is not touched.
#
#   scripts/cupsd-test.sh start   prints "DIR PORT" of the running scheduler
#                                 (VELTRANE_CUPSD_TIMEOUT=N: its idle request timeout, seconds)
#   scripts/cupsd-test.sh stop DIR
#
# Tests find it through VELTRANE_TEST_CUPS_SERVER=127.0.0.1:PORT.
set -uo pipefail

start() {
  command -v cupsd >/dev/null || { echo "cupsd-test: cupsd is not installed" >&2; return 1; }
  local dir
  dir=$(mktemp -d /tmp/vtrn-cupsd.XXXXXX) || return 1
  chmod 755 "$dir"
  mkdir -p "$dir"/{spool,tmp,cache,state,log,ppd}
  chmod 1777 "$dir/tmp"
  local user=lp group=lp sysgroup=root
  if [ "$(id -u)" -ne 0 ]; then user=$(id -un); group=$(id -gn); sysgroup=$group; fi
  chown "$user":"$group" "$dir/spool" "$dir/cache" 2>/dev/null || true
  cat > "$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
Printcap $dir/printcap
User $user
SystemGroup $sysgroup
CONF
  [ "$group" != "$sysgroup" ] && echo "Group $group" >> "$dir/cups-files.conf"
  local tries port pid
  for tries in 1 2 3 4 5; do
    port=$(( 20000 + (RANDOM * 32768 + RANDOM) % 30000 ))
    (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null && continue   # taken
    cat > "$dir/cupsd.conf" <<CONF
LogLevel warn
Listen 127.0.0.1:$port
ServerName 127.0.0.1
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
MaxJobs 200
Timeout ${VELTRANE_CUPSD_TIMEOUT:-900}
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/stdout" 2>&1 &
    pid=$!
    echo "$pid" > "$dir/cupsd.pid"
    local i
    for i in $(seq 1 50); do
      if lpstat -h "127.0.0.1:$port" -r 2>/dev/null | grep -q "is running"; then
        echo "$dir $port"
        return 0
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  done
  echo "cupsd-test: the scheduler did not start; see $dir/log" >&2
  return 1
}

stop() {
  local dir=$1
  case "$dir" in /tmp/vtrn-cupsd.*) ;; *) echo "cupsd-test: not a test scheduler folder: $dir" >&2; return 1 ;; esac
  if [ -f "$dir/cupsd.pid" ]; then
    local pid
    pid=$(cat "$dir/cupsd.pid")
    kill "$pid" 2>/dev/null
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
  fi
  rm -rf "$dir"
}

case "${1:-}" in
  start) start ;;
  stop) stop "${2:?folder}" ;;
  *) echo "usage: $0 start | stop DIR" >&2; exit 2 ;;
esac
