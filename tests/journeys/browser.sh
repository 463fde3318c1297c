#!/bin/sh
# Stands in for the desktop's browser in the journeys: it opens the page the client asks for, takes the page's link
# as a player would, and hands the app's address it leads to back to the running client, as the desktop does with
# an address of the app's scheme.
page=$(curl -s "$1") || exit 1
next=$(printf '%s' "$page" | sed -n 's/.*href="\([^"]*continue[^"]*\)".*/\1/p' | head -n 1)
origin=$(printf '%s' "$1" | sed 's|^\(https*://[^/]*\).*|\1|')
link=$(curl -s -D - -o /dev/null "$origin$next" | sed -n 's/^[Ll]ocation: *\([^\r]*\).*/\1/p' | head -n 1)
[ -n "$link" ] || exit 1
exec "$HALVERN_CLIENT" --data-dir "$HALVERN_DATA" "$link"
