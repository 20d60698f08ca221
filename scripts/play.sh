#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release -DORNATH_BUILD_TESTS=OFF -DORNATH_BUILD_BENCH=OFF >/dev/null
cmake --build --preset release -j"$(nproc)" --target ornath-blocks
exec build/release/ornath-blocks "$@"
