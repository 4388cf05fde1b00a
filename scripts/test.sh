#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest, headless.
# With --asan the same suite runs in an AddressSanitizer + UBSan build (build-asan/,
# the "asan" preset of CMakePresets.json).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$here/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
if [ "${1:-}" = "--asan" ]; then
    cd "$here"
    # Configured every time, so a build folder made under an older preset (say a Debug
    # one, whose Qt asserts abort where the shipped app does not) follows the preset.
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j "$(nproc)"
    ctest --preset asan -j "$(nproc)"
    exit
fi
"$here/scripts/build.sh"
ctest --test-dir "${QURAN_BUILD_DIR:-$here/build}" --output-on-failure -j "$(nproc)" --timeout 600
