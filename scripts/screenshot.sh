#!/usr/bin/env bash
# Starts the app under a private Xvfb display, waits, and saves a screenshot.
# Usage: scripts/screenshot.sh out.png [seconds] [width]x[height] -- [app args]
# Drawn with the software scene graph unless QT_QUICK_BACKEND says otherwise: it is what
# a machine without a GPU (and Xvfb) gets, and it draws no layer effects, so whatever
# depends on one shows up as missing.
set -euo pipefail
export QT_QUICK_BACKEND=${QT_QUICK_BACKEND-software}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-/tmp/quran.png}; wait=${2:-4}; size=${3:-1100x760}
shift $(( $# >= 3 ? 3 : $# )); [ "${1:-}" = "--" ] && shift
exec 3>/tmp/xvfb-display.$$
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1; display=":$(head -n1 /tmp/xvfb-display.$$)"
DISPLAY=$display "${QURAN_BUILD_DIR:-$here/build}/bin/quran-reader" "$@" &
app=$!
sleep "$wait"
DISPLAY=$display import -window root "$out"
kill $app $xvfb 2>/dev/null || true
rm -f /tmp/xvfb-display.$$
echo "$out"
