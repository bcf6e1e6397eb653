#!/usr/bin/env bash
# A private PostgreSQL server for the data-source tests: its own folder under
# /tmp, its own port on 127.0.0.1, trust logins for the loopback address only.
# Run as root it runs the server as the user postgres. A system server is not
# touched.
#
#   scripts/pgsql-test.sh start   prints "DIR PORT" of the running server
#   scripts/pgsql-test.sh stop DIR
#
# Tests find it through VELTRANE_TEST_PGSQL=127.0.0.1:PORT.
set -uo pipefail

bindir() {
  local d
  for d in /usr/lib/postgresql/*/bin; do
    [ -x "$d/initdb" ] && { echo "$d"; return 0; }
  done
  return 1
}

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

start() {
  local bin
  bin=$(bindir) || { echo "pgsql-test: PostgreSQL is not installed" >&2; return 1; }
  local dir
  dir=$(mktemp -d /tmp/vtrn-pgsql.XXXXXX) || return 1
  chmod 755 "$dir"
  [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$dir"
  as_owner "$bin/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 --no-sync \
    >"$dir/initdb.log" 2>&1 || { echo "pgsql-test: initdb failed; see $dir/initdb.log" >&2; return 1; }
  local tries port
  for tries in 1 2 3 4 5; do
    port=$(( 20000 + (RANDOM * 32768 + RANDOM) % 30000 ))
    (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null && continue   # taken
    if as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
        -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off" start >/dev/null 2>&1; then
      echo "$dir $port"
      return 0
    fi
  done
  echo "pgsql-test: the server did not start; see $dir/server.log" >&2
  return 1
}

stop() {
  local dir=${1:-}
  case "$dir" in /tmp/vtrn-pgsql.*) ;; *) echo "pgsql-test: not a test folder: $dir" >&2; return 1 ;; esac
  local bin
  bin=$(bindir) && [ -d "$dir/data" ] && as_owner "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1
  rm -rf "$dir"
}

case "${1:-}" in
  start) start ;;
  stop) stop "${2:-}" ;;
  *) echo "usage: $0 start | stop DIR" >&2; exit 2 ;;
esac
