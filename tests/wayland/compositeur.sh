#!/bin/sh
# The headless Wayland compositor of the Wayland tests: weston with its
# headless backend, started before them and stopped after them.
#   compositeur.sh start <state folder>   starts it, once its socket is there
#   compositeur.sh stop <state folder>    stops it and removes its folder
# Its runtime folder (XDG_RUNTIME_DIR, private to the user as Wayland wants
# it) is made under /tmp, whose short paths suit a socket whatever the
# build folder's; the state folder keeps its name, the process and the log.
# Works as root too (a fresh CI machine has no session, hence no runtime
# folder of its own).
set -eu

action=$1
etat=$2
socket=tarvine-wayland-0

case "$action" in
  start)
    command -v weston >/dev/null || { echo "weston is not installed" >&2; exit 1; }
    mkdir -p "$etat"
    # Whatever a run stopped half-way left behind.
    "$0" stop "$etat" 2>/dev/null || true
    mkdir -p "$etat"
    runtime=$(mktemp -d "${TMPDIR:-/tmp}/tarvine-wayland.XXXXXX")
    chmod 700 "$runtime"
    printf '%s\n' "$runtime" >"$etat/runtime"
    printf '%s\n' "$socket" >"$etat/socket"
    # One output of a common laptop's size, no screen saver, no desktop
    # clients beyond the shell's.
    XDG_RUNTIME_DIR=$runtime setsid weston --backend=headless-backend.so --socket="$socket" \
      --width=1280 --height=1024 --idle-time=0 --no-config \
      --log="$etat/weston.log" </dev/null >/dev/null 2>&1 &
    printf '%s\n' "$!" >"$etat/pid"
    # Ready once the socket is there; at most a minute on a busy machine.
    essais=0
    while [ ! -S "$runtime/$socket" ]; do
      if ! kill -0 "$(cat "$etat/pid")" 2>/dev/null; then
        echo "weston ended before it was ready:" >&2
        cat "$etat/weston.log" >&2 2>/dev/null || true
        exit 1
      fi
      essais=$((essais + 1))
      if [ "$essais" -gt 600 ]; then
        echo "weston's socket did not come:" >&2
        cat "$etat/weston.log" >&2 2>/dev/null || true
        exit 1
      fi
      sleep 0.1
    done
    echo "weston (process $(cat "$etat/pid")) on $runtime/$socket"
    ;;
  stop)
    if [ -f "$etat/pid" ]; then
      pid=$(cat "$etat/pid")
      kill -TERM "$pid" 2>/dev/null || true
      # Gone before its folder is removed.
      essais=0
      while kill -0 "$pid" 2>/dev/null && [ "$essais" -lt 100 ]; do
        essais=$((essais + 1))
        sleep 0.1
      done
      kill -KILL "$pid" 2>/dev/null || true
    fi
    if [ -f "$etat/runtime" ]; then
      runtime=$(cat "$etat/runtime")
      case "$runtime" in
        */tarvine-wayland.*) rm -rf -- "$runtime" ;;
      esac
    fi
    rm -f -- "$etat/pid" "$etat/runtime" "$etat/socket"
    ;;
  *)
    echo "usage: $0 start|stop <state folder>" >&2
    exit 2
    ;;
esac
