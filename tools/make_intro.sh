#!/bin/sh
# Builds tools/make_intro.c against FFmpeg's libraries and renders the intro clip into assets/video/intro.mkv.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"${CC:-clang-19}" -O2 -o "$work/make_intro" "$here/make_intro.c" $(pkg-config --cflags --libs libavformat libavcodec libswscale libavutil) -lm
mkdir -p "$root/assets/video"
"$work/make_intro" "$root/assets/video/intro.mkv"
