#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds gen_sounds and writes the six interface sounds data/Media/son1.wav ... son6.wav.
# Usage: content/sounds/generate.sh [build folder]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
[ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ] || cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" --target gen_sounds
mkdir -p "$root/data/Media"
"$build/content/gen_sounds" "$root/data/Media"
echo "written: data/Media/son1.wav ... son6.wav"
