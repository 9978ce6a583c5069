#!/usr/bin/env bash
# fennic-server's HTTP front under load, side by side with nginx on the same
# folder and the same cores: small files, a large file, and a game endpoint.
# wrk (Debian package "wrk") is the load generator; nginx ("nginx") is only
# started when installed. Not part of CI: run by hand on an idle machine.
#
#   bench/server/content_vs_nginx.sh [BUILD_DIR] [SECONDS]
#
# Servers run on cores 0-1, wrk on cores 2-3 (taskset), so the figures are
# "per two cores". Everything listens on 127.0.0.1 and stops when the script
# ends.
set -euo pipefail

build=${1:-build/release}
seconds=${2:-10}
server_cores=0-1
load_cores=2-3
connections=(8 64 1000)

command -v wrk >/dev/null || { echo "content_vs_nginx: wrk is not installed (apt-get install wrk)" >&2; exit 1; }
[ -x "$build/bin/fennic-server" ] || { echo "content_vs_nginx: no $build/bin/fennic-server" >&2; exit 1; }
ulimit -n 65536 2>/dev/null || ulimit -n "$(ulimit -Hn)"

work=$(mktemp -d)
chmod 755 "$work"  # nginx's workers run as another user
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The folder: 3 KB files, as the client fetches by the hundred, and 20 MiB.
mkdir -p "$work/content/small"
for i in $(seq 0 99); do head -c 3072 /dev/urandom >"$work/content/small/f$i.bin"; done
head -c $((20 * 1024 * 1024)) /dev/urandom >"$work/content/large.bin"
chmod -R a+rX "$work/content"

# Settings: the shipped ones with the rate limits out of the way, since all
# load comes from one address.
cat >"$work/settings.json" <<EOF
{"PublicKey": "fennicDevKey0001", "Iv": "fennicDevIv00001", "PasswordHashIterations": 1000,
 "GamesFile": "$(pwd)/content/server/games.json", "loopThreads": 2, "workerThreads": 2,
 "rateLimits": {"guestCreation": {"count": 1000000, "seconds": 1},
                "findPassword": {"count": 1000000, "seconds": 1},
                "events": {"count": 1000000, "seconds": 1}}}
EOF

taskset -c "$server_cores" "$build/bin/fennic-server" --host 127.0.0.1 --port 0 --data-dir "$work/data" \
  --content-dir "$work/content" --settings "$work/settings.json" >"$work/fennic.out" 2>"$work/fennic.err" &
pids+=($!)
for _ in $(seq 1 100); do grep -q "listening on" "$work/fennic.out" && break; sleep 0.1; done
fennic_port=$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$work/fennic.out")
[ -n "$fennic_port" ] || { echo "content_vs_nginx: fennic-server did not start" >&2; cat "$work/fennic.err" >&2; exit 1; }

nginx_port=
if command -v nginx >/dev/null; then
  nginx_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  mkdir -p "$work/nginx"
  cat >"$work/nginx/nginx.conf" <<EOF
worker_processes 2;
worker_cpu_affinity 01 10;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 4096; }
http {
  access_log off;
  sendfile on;
  tcp_nopush on;
  keepalive_requests 1000000;
  client_body_temp_path $work/nginx/body;
  proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fastcgi;
  uwsgi_temp_path $work/nginx/uwsgi;
  scgi_temp_path $work/nginx/scgi;
  server {
    listen 127.0.0.1:$nginx_port;
    location /content/ { alias $work/content/; }
  }
}
EOF
  taskset -c "$server_cores" nginx -c "$work/nginx/nginx.conf" -g "daemon off;" &
  pids+=($!)
  for _ in $(seq 1 100); do curl -fs "http://127.0.0.1:$nginx_port/content/large.bin" -o /dev/null -r 0-0 && break; sleep 0.1; done
fi

# One signed-in account for the game endpoint.
login=$(curl -fs "http://127.0.0.1:$fennic_port/account/login?encrypted=false" \
  -d '{"commonParam":{"uid":0},"deviceId":"bench-device"}')
uid=$(sed -n 's/.*"uid":\([0-9]*\).*/\1/p' <<<"$login")
token=$(sed -n 's/.*"accessToken":"\([^"]*\)".*/\1/p' <<<"$login")
cat >"$work/gametime.lua" <<EOF
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/json"
wrk.body = '{"commonParam":{"uid":$uid,"accessToken":"$token","country":"GB"}}'
EOF
cat >"$work/small.lua" <<'EOF'
local n = 0
request = function()
  n = (n + 1) % 100
  return wrk.format("GET", "/content/small/f" .. n .. ".bin")
end
EOF

# One wrk run: "requests/s  transfer/s  p99".
run() {
  local url=$1 conns=$2 script=${3:-}
  local threads=2
  [ "$conns" -lt "$threads" ] && threads=$conns
  local args=(-t"$threads" -c"$conns" -d"${seconds}s" --timeout 10s --latency)
  [ -n "$script" ] && args+=(-s "$script")
  local out
  out=$(taskset -c "$load_cores" wrk "${args[@]}" "$url" 2>&1)
  local rps transfer p99 errors
  rps=$(awk '/^Requests\/sec/ {print $2}' <<<"$out")
  transfer=$(awk '/^Transfer\/sec/ {print $2}' <<<"$out")
  p99=$(awk '$1 == "99%" {print $2}' <<<"$out")
  errors=$(grep -E "Non-2xx|Socket errors" <<<"$out" | tr -s ' ' | tr '\n' ';' || true)
  printf "%-10s %-12s %-8s %s\n" "$rps" "$transfer" "$p99" "$errors"
}

printf "%-34s %-6s %-10s %-12s %-8s %s\n" "case" "conns" "req/s" "transfer/s" "p99" "errors"
for conns in "${connections[@]}"; do
  for server in fennic nginx; do
    port=$fennic_port
    if [ "$server" = nginx ]; then
      [ -n "$nginx_port" ] || continue
      port=$nginx_port
    fi
    printf "%-34s %-6s " "$server 3 KB files" "$conns"
    run "http://127.0.0.1:$port" "$conns" "$work/small.lua"
    printf "%-34s %-6s " "$server 20 MiB file" "$conns"
    run "http://127.0.0.1:$port/content/large.bin" "$conns"
  done
  printf "%-34s %-6s " "fennic game/gametime" "$conns"
  run "http://127.0.0.1:$fennic_port/game/gametime?encrypted=false" "$conns" "$work/gametime.lua"
done
