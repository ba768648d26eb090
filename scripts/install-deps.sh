#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian packages Orbalis needs to build, run and test. Idempotent:
# packages already present are skipped, so a second run costs a few seconds.
set -euo pipefail

PKGS=(
  build-essential cmake pkg-config ninja-build
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libsdl2-dev libsdl2-mixer-dev timgm6mb-soundfont
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev libxvidcore-dev
  fonts-liberation2 fonts-dejavu-core libfontconfig-dev libxcb1-dev libxcb-randr0-dev
  libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick sox openbox
  python3-pyatspi dbus-x11 at-spi2-core
  fluidsynth fluid-soundfont-gm abcmidi espeak-ng libespeak-ng-dev ffmpeg
  clang-format clang libclang-rt-14-dev
  appstream desktop-file-utils file man-db lintian
)

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
