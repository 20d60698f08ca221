#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run.
set -euo pipefail
# The fonts draw every language of the translation sheet (assets/config/Fonts.json): DejaVu for Latin and
# Cyrillic, Noto for Thai and Arabic, Noto CJK for Japanese, Chinese and Korean.
packages=(build-essential cmake pkg-config nlohmann-json3-dev libfmt-dev libgtest-dev libgmock-dev
          libbenchmark-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libpcre2-dev
          fonts-dejavu-core fonts-noto-core fonts-noto-cjk)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run as root:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
