# Sourced by the test script: a private PostgreSQL server for the document
# store's tests, in a temporary folder on a free loopback port, with its unix
# socket in that folder too. `pg_server_start` provisions the document
# store's schema (platform/docstore/sql/documents.sql) as the administrator
# and exports DESKBOUND_TEST_PG, the connection string of the game's
# unprivileged role deskbound_player, and DESKBOUND_TEST_PG_ADMIN, the
# administrator's, for tests that check the database itself. Both log in with
# a password made for the run. It sets a trap that stops the server and
# removes the folder when the shell exits. As root the server runs as the
# postgres user.

pg_server_bin() {
  local dir
  dir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  [ -n "$dir" ] && [ -x "$dir/initdb" ] && [ -x "$dir/pg_ctl" ] && echo "$dir"
}

pg_server_free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Letters and digits only, so that it stands unquoted in a connection string.
pg_server_password() {
  python3 -c 'import secrets; print(secrets.token_hex(16))'
}

pg_server_start() {
  local bin
  if ! bin=$(pg_server_bin); then
    echo "pg-server: no PostgreSQL server binaries under /usr/lib/postgresql" >&2
    return 1
  fi
  PG_SERVER_DIR=$(mktemp -d "${TMPDIR:-/tmp}/deskbound-pg-XXXXXX")
  PG_SERVER_AS=()
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$PG_SERVER_DIR"
    PG_SERVER_AS=(runuser -u postgres --)
  fi
  PG_SERVER_CTL="$bin/pg_ctl"
  trap pg_server_stop EXIT
  local port
  port=$(pg_server_free_port)
  local admin_password player_password
  admin_password=$(pg_server_password)
  player_password=$(pg_server_password)
  printf '%s\n' "$admin_password" >"$PG_SERVER_DIR/admin-password"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$PG_SERVER_DIR/admin-password"
  "${PG_SERVER_AS[@]}" "$bin/initdb" -D "$PG_SERVER_DIR/data" -U deskbound -A scram-sha-256 \
    --pwfile="$PG_SERVER_DIR/admin-password" --no-sync -E UTF8 >"$PG_SERVER_DIR/initdb.log" 2>&1 || {
    cat "$PG_SERVER_DIR/initdb.log" >&2
    return 1
  }
  "${PG_SERVER_AS[@]}" "$PG_SERVER_CTL" -D "$PG_SERVER_DIR/data" -l "$PG_SERVER_DIR/server.log" -w -t 30 \
    -o "-h 127.0.0.1 -p $port -k $PG_SERVER_DIR -c fsync=off -c max_connections=200" start >/dev/null || {
    cat "$PG_SERVER_DIR/server.log" >&2
    return 1
  }
  rm -f "$PG_SERVER_DIR/admin-password"
  local admin="host=127.0.0.1 port=$port user=deskbound password=$admin_password dbname=postgres"
  local sql
  sql="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/platform/docstore/sql/documents.sql"
  "$bin/psql" "$admin" -q -v ON_ERROR_STOP=1 >"$PG_SERVER_DIR/provision.log" 2>&1 \
    -c "CREATE ROLE deskbound_player LOGIN PASSWORD '$player_password'" -f "$sql" || {
    cat "$PG_SERVER_DIR/provision.log" >&2
    return 1
  }
  export DESKBOUND_TEST_PG_ADMIN="$admin"
  export DESKBOUND_TEST_PG="host=127.0.0.1 port=$port user=deskbound_player password=$player_password dbname=postgres"
  echo "pg-server: a private PostgreSQL server listens on 127.0.0.1:$port"
}

pg_server_stop() {
  if [ -n "${PG_SERVER_DIR:-}" ] && [ -d "$PG_SERVER_DIR/data" ]; then
    "${PG_SERVER_AS[@]}" "$PG_SERVER_CTL" -D "$PG_SERVER_DIR/data" -m fast -w stop >/dev/null 2>&1 || true
  fi
  [ -n "${PG_SERVER_DIR:-}" ] && rm -rf "$PG_SERVER_DIR"
  PG_SERVER_DIR=
}
