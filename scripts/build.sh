#!/usr/bin/env bash
# Configures (once) and builds everything into ./build (or $QURAN_BUILD_DIR).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${QURAN_BUILD_DIR:-$here/build}"

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${QURAN_BUILD_TYPE:-RelWithDebInfo}" ${QURAN_CMAKE_ARGS:-}
fi
cmake --build "$build" -j "$(nproc)"
