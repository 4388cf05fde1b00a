#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test the reader.
# Idempotent: packages already present are not reinstalled, and the npm data
# packages are installed again only when the lock file changed.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

build_pkgs=(
    g++ cmake ninja-build pkgconf ccache xz-utils
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-httpserver-dev qt6-websockets-dev
    libsqlite3-dev libzip-dev nlohmann-json3-dev liblzma-dev libmp3lame-dev
)
run_pkgs=(
    qt6-qpa-plugins
    qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtqml-models qml6-module-qtquick qml6-module-qtquick-window
    qml6-module-qtquick-templates qml6-module-qtquick-controls qml6-module-qtquick-layouts
    qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel qml6-module-qtmultimedia
    libqt6svg6
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    fonts-hosny-amiri fonts-arabeyes fonts-material-design-icons-iconfont fonts-paktype fonts-dejavu-core
)
# imagemagick: scripts/screenshot.sh grabs the Xvfb screen with its import.
test_pkgs=(xvfb xauth dbus-daemon imagemagick)

missing=()
for p in "${build_pkgs[@]}" "${run_pkgs[@]}" "${test_pkgs[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if ! command -v npm >/dev/null 2>&1; then
    missing+=(nodejs npm)
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "setup: Debian packages present"
fi

# npm data packages (exact versions in package.json and package-lock.json).
stamp="$here/node_modules/.lock-stamp"
if [ ! -f "$stamp" ] || ! cmp -s "$here/package-lock.json" "$stamp"; then
    echo "setup: installing npm data packages"
    (cd "$here" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
    cp "$here/package-lock.json" "$stamp"
else
    echo "setup: npm data packages present"
fi
