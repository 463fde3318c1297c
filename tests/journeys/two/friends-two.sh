#!/bin/sh
# Two real clients, each with its own data folder, on one back end. Bea signs in first, so that Al can find her;
# Al asks her; Bea, signing in again, accepts; while Bea stays in the lobby, Al sees her online, sends her a gift
# and she collects it and sends one back, which he collects. Each step is a journey of one client; the script fails with the first that fails.
# Usage: friends-two.sh DRIVE BACKEND JOURNEYS OUTPUT
set -eu
drive=$1 backend=$2 journeys=$3 out=$4
rm -rf "$out" && mkdir -p "$out"
"$backend" --port 0 --data-dir "$out/backend" > "$out/backend.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null || true' EXIT
url=
for _ in $(seq 1 100); do
  url=$(sed -n 's/.*listening on \(http:[^ ]*\).*/\1/p' "$out/backend.log" | head -n 1)
  [ -n "$url" ] && break
  sleep 0.1
done
[ -n "$url" ] || { echo "the back end did not start"; cat "$out/backend.log"; exit 1; }
cd "$out"
play() { "$drive" --server "$url" --data-dir "$out/$1" "$journeys/$2"; }
play bea friends-two-bea-start.journey
play al friends-two-al-asks.journey
play bea friends-two-bea-accepts.journey
# Bea stays signed in while Al looks: he sees her online. Al starts once the back end counts her online.
"$drive" --server "$url" --data-dir "$out/bea" "$journeys/friends-two-bea-waits.journey" &
bea=$!
online() {
  curl -s -X POST -H 'Content-Type: application/json' "$url/control/social" \
    -d '{"as": "1002", "route": "/friends/friends"}' | grep -q '"onlineFriends":\[[^]]*"1001"'
}
for _ in $(seq 1 600); do online && break; sleep 0.1; done
play al friends-two-al-gives.journey
wait $bea
play bea friends-two-bea-collects.journey
play al friends-two-al-collects.journey
