#!/usr/bin/env bash
# A new player's road through ./run, started twice as a person starts it: each time ./run starts the back end on
# a free port, opens the client on it and stops the back end when the client ends. The second start finds the
# files the first one stored (the session, the preferences, the back end's accounts) and must show the balance the
# first one showed on leaving.
#
# Each client is a process of its own: the drive tool, which runs the game's client in a real window on the X
# display and sends the player's taps, keys, typing and resizes through the X server. It plays road.journey, then
# again.journey; it leaves the game by the game's own way out (Escape and the confirmation), and the balance mark
# goes from the first process to the second in a file. A third start opens the game itself, as ./run does for a
# person: it must sign in with the stored session, find the same balance in the ledger, and end with status 0
# when the window's close button is pressed.
#   play.sh REPO BIN    (on an X display; BIN holds the built programs, the screenshots go to the working folder)
set -euo pipefail
repo=$1 bin=$2
home=$(mktemp -d "${TMPDIR:-/tmp}/halvern-play-XXXXXX")
game=""
# A failed check may leave the game's ./run and its client behind: they go, and so does the test's folder.
cleanup() {
  if [[ -n "$game" ]] && kill -0 "$game" 2>/dev/null; then
    for child in $(ps -o pid= --ppid "$game"); do kill "$child" 2>/dev/null || true; done
    wait "$game" 2>/dev/null || true
  fi
  rm -rf "$home"
}
trap cleanup EXIT
# The player's own folders, apart from the user's: the game keeps its files there, and ./run the back end's.
export XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
# Secrets go to the data folder's owner-only file rather than to a keyring of the user's.
unset DBUS_SESSION_BUS_ADDRESS
export HALVERN_BIN=$bin HALVERN_CLIENT=$bin/halvern-drive

fail() {
  echo "play: $*" >&2
  exit 1
}

# One start of the game through ./run, playing journey $1: the client must end with status 0, and ./run must have
# stopped its back end by the time it returns.
start() {
  local journey=$1 out=$home/run.out status=0
  "$repo/run" --window --own-folders --marks "$home/marks" "$repo/tests/window/$journey" >"$out" 2>&1 || status=$?
  cat "$out"
  ((status == 0)) || fail "./run with $journey ended with status $status"
  stopped "$out"
}

# ./run must have stopped the back end it reported in its output $1.
stopped() {
  local backend
  backend=$(sed -n 's/^back end at .*, process \([0-9]*\) .*/\1/p' "$1")
  [[ -n "$backend" ]] || fail "./run did not say which back end it started"
  if kill -0 "$backend" 2>/dev/null; then
    kill "$backend"
    fail "./run left its back end (process $backend) running"
  fi
}

# The game itself through ./run, on the files the journeys left; the window's close button ends it.
start_game() {
  local out=$home/game.out window="" url="" chips status=0
  HALVERN_CLIENT="" "$repo/run" >"$out" 2>&1 &
  game=$!
  for _ in $(seq 300); do
    window=$(xdotool search --name '^Halvern Casino$' 2>/dev/null | head -1) || true
    [[ -n "$window" ]] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
  done
  [[ -n "$window" ]] || { cat "$out"; fail "the game opened no window"; }
  url=$(sed -n 's/^back end at \(http:[^,]*\),.*/\1/p' "$out")
  chips=$("$repo/tests/window/window.py" signed-in "$url") || { cat "$out"; fail "the game did not sign in"; }
  [[ "$chips" == "$(sed -n 's/^leaving //p' "$home/marks")" ]] ||
    fail "the ledger holds $chips, on leaving the balance was $(cat "$home/marks")"
  "$repo/tests/window/window.py" close "$window"
  for _ in $(seq 300); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$game" 2>/dev/null && { cat "$out"; fail "the game did not end when its window was closed"; }
  wait "$game" || status=$?
  game=""
  cat "$out"
  ((status == 0)) || fail "the game ended with status $status when its window was closed"
  stopped "$out"
}

start road.journey
start again.journey
start_game
[[ -s "$XDG_DATA_HOME/halvern/backend.log" ]] || fail "the back end kept no log in the player's data folder"
echo "play: three starts through ./run passed"
