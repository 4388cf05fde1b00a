#!/usr/bin/env bash
# Installs what is missing, builds, and starts the reader with its shipped content.
# Arguments are passed to the app (for example: --profile /tmp/other-profile).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
exec "${QURAN_BUILD_DIR:-$here/build}/bin/quran-reader" "$@"
