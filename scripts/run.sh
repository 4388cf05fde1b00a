#!/usr/bin/env bash
# Installs what is missing, builds, and starts the reader with its shipped content.
# Arguments are passed to the app (for example: --profile /tmp/other-profile).
#
# Unless QURAN_NO_LOCAL_SERVER is set, the build's own content server (the demo reciters,
# the translation and word-by-word files, the demo announcements) is started on a free
# loopback port for as long as the app runs. The app uses it only for the hosts its
# deployment settings (config.json or QURAN_DATA_SERVER_URL / QURAN_FILE_HOST_URL) leave
# unnamed.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
build="${QURAN_BUILD_DIR:-$here/build}"
app="$build/bin/quran-reader"

if [ -n "${QURAN_NO_LOCAL_SERVER:-}" ]; then
    exec "$app" "$@"
fi

# Its request log (never the key) stays in the build folder for a look afterwards.
log="$build/content-server.log"
server_args=(--root "$build/filehost" --announcements "$here/tools/contentserver/demo/announcements"
    --port 0)
if [ -f "$build/dataserver/reciters.json" ]; then
    server_args+=(--reciters "$build/dataserver/reciters.json")
fi
"$build/bin/quran-content-server" "${server_args[@]}" >"$log" 2>&1 &
server=$!
cleanup() {
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The server prints "listening on http://127.0.0.1:PORT" once it accepts connections.
url=""
for _ in $(seq 1 100); do
    url=$(sed -n 's/^listening on //p' "$log")
    if [ -n "$url" ] || ! kill -0 "$server" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
if [ -n "$url" ]; then
    echo "run: content server on $url"
    export QURAN_LOCAL_CONTENT_URL="$url"
else
    echo "run: the content server did not start; the app runs without it:" >&2
    cat "$log" >&2
fi
status=0
"$app" "$@" || status=$?
exit "$status"
