#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds gen_sommaire and writes the main menu's pictures and hot-spot map:
#   data/Sommaire/sommaire.gif, data/Sommaire/sommaire2.gif, data/Hspot/Hspot.HSP,
# and the pictures' twins at twice the resolution, sommaire@2x.gif and sommaire2@2x.gif.
# Usage: content/sommaire/generate.sh [build folder]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
[ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ] || cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" --target gen_sommaire
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$root/data/Sommaire" "$root/data/Hspot"
"$build/content/gen_sommaire" "$tmp" "$root/data/Hspot/Hspot.HSP"
# One 256-colour palette per picture; light dithering keeps the gradients smooth
# without speckling the flat areas.
for name in sommaire sommaire2 sommaire@2x sommaire2@2x; do
  convert "$tmp/$name.png" -dither FloydSteinberg -colors 256 "$root/data/Sommaire/$name.gif"
done
echo "written: data/Sommaire/sommaire{,2}{,@2x}.gif data/Hspot/Hspot.HSP"
