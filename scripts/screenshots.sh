#!/bin/sh
# Takes docs/screenshots/*-WxH.png under a virtual X server of that size
# (default 1280x720): the main window, the planner and the report preview.
# Needs xvfb (xvfb-run) and imagemagick (import); build take_screenshots first:
#   cmake --build build --target take_screenshots
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
size=${1:-1280x720}
build=${BUILD_DIR:-$here/build}
out=$here/docs/screenshots
mkdir -p "$out"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24" \
    "$build/tests/take_screenshots" "$out"
