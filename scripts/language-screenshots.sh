#!/usr/bin/env bash
# Takes the main menu and level 1 in every language of the translation sheet into one folder, so they can be
# looked at side by side:  scripts/language-screenshots.sh OUT_DIR
# Each language starts as a player who chose it before would (the stored "AmendInitLanguageType"), the
# start-up advertisement is closed, and the picture is the last frame. Files: NN-Language-menu.png and
# NN-Language-level.png, NN the language's column in the sheet.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 OUT_DIR" >&2
  exit 2
fi
out=$1
cd "$(dirname "$0")/.."
mkdir -p "$out"
out=$(cd "$out" && pwd)
preset=${ORNATH_PRESET:-debug}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)" --target ornath-blocks >/dev/null
game="build/$preset/ornath-blocks"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The start-up advertisement offers its close button (top right) a few seconds in; the last line only sets
# when the run ends (one second after it).
cat > "$work/close-ad.txt" <<'SCRIPT'
6.0 press 950 1840
6.1 release
8.0 move 540 100
SCRIPT

names=(Key En PT JP Thai Ru My Vi Ar Tr Phi CN De IDN Es Fr TW Kr Br MX)
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
for number in "${!names[@]}"; do
  name=$(printf '%02d-%s' "$number" "${names[$number]}")
  for shot in menu level; do
    data="$work/$name-$shot"
    mkdir -p "$data"
    printf '{"AmendInitLanguageType": %d}\n' "$number" > "$data/settings.json"
    args=(--headless --seed 1 --data-dir "$data" --script "$work/close-ad.txt" --screenshot "$out/$name-$shot.png")
    [ "$shot" = level ] && args+=(--level 1)
    if ! "$game" "${args[@]}" > "$data/run.log" 2>&1; then
      echo "$name $shot: the game failed (see below)" >&2
      cat "$data/run.log" >&2
      exit 1
    fi
  done
  echo "$name"
done
echo "Screenshots in $out"
