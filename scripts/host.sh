# Starts and stops the programs for ./run.

var=${QUARRYSTONE_VAR:-$PWD/var}
names=()
pids=()

# Last first, so that the client and the server can still store their data at the backend.
stop_all() {
  trap '' INT TERM
  local index
  for ((index = ${#pids[@]} - 1; index >= 0; index--)); do
    kill "${pids[index]}" 2>/dev/null || true
    wait "${pids[index]}" 2>/dev/null || true
  done
}

report_stop() {
  say "The $1 has stopped. The end of $var/logs/$1.log:"
  tail -n 3 "$var/logs/$1.log" >&2
  exit 1
}

# start NAME READY COMMAND...: runs it with a log of its own, and waits until that log holds the text READY.
start() {
  local name=$1 ready=$2 log=$var/logs/$1.log
  shift 2
  mkdir -p "$var/logs"
  [ ! -f "$log" ] || mv "$log" "$log.previous"
  : >"$log"
  setsid "$@" >>"$log" 2>&1 &  # In its own session, so that Ctrl-C reaches only this script.
  names+=("$name")
  pids+=($!)
  say "Starting the $name; its log is $log"
  until [ -z "$ready" ] || grep -qF "$ready" "$log"; do
    kill -0 $! 2>/dev/null || report_stop "$name"
    sleep 0.1
  done
}

start_host() {
  trap stop_all EXIT
  trap 'exit 0' INT TERM HUP
  QUARRYSTONE_LOG_LEVEL=info start backend "listens on" build/bin/quarrystone-backend
  QUARRYSTONE_LOG_LEVEL=info start server "SERVER STARTED" build/bin/quarrystone-server "$@"
}

wait_for_first_exit() {
  local ended index
  wait -n -p ended "${pids[@]}" && return
  for index in "${!pids[@]}"; do
    [ "${pids[index]}" != "${ended:-}" ] || report_stop "${names[index]}"
  done
}

# A client on the host's machine gets the keys that the backend made for its own photo bucket.
share_photo_keys() {
  [ -z "${QUARRYSTONE_PHOTOS_ACCESS_KEY:-}" ] && [ -r "$var/secrets/photos-secret-key" ] || return 0
  QUARRYSTONE_PHOTOS_ACCESS_KEY=$(<"$var/secrets/photos-access-key")
  QUARRYSTONE_PHOTOS_SECRET_KEY=$(<"$var/secrets/photos-secret-key")
  export QUARRYSTONE_PHOTOS_ACCESS_KEY QUARRYSTONE_PHOTOS_SECRET_KEY
}
