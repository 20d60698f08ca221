#!/usr/bin/env bash
# Headless pictures of the game's main moments, so anyone can look at the game without playing it:
#   scripts/screenshots.sh OUT_DIR [PART]
# writes numbered PNGs into OUT_DIR (540 by 960, as the window shows the game): the tutorial's hand, a drag
# with its drop shadow and clear preview, the next tutorial step, a praise, the out-of-moves menu with the
# medium rectangle and the store over it, a level with magnets and bombs, a magnet bolt, a bomb's warning,
# explosion and loss, a level win, its reward menu and the reward's coin burst. PART (tutorial,
# out-of-moves, special-blocks, magnet, bomb, win) takes only those. Each moment is the game's own scene on
# a fresh data folder with a fixed seed, played through the pointer. Exits 1 when a picture could not be
# taken (the others still are).
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: scripts/screenshots.sh OUT_DIR [PART]" >&2
  exit 2
fi
out="$(realpath -m "$1")"
shift
cd "$(dirname "$0")/.."
if command -v ccache >/dev/null 2>&1; then export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"; fi
cmake --preset debug >/dev/null
cmake --build --preset debug -j"${JOBS:-4}" --target screenshots >/dev/null
mkdir -p "$out"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/debug/tools/screenshots "$out" "$@"
