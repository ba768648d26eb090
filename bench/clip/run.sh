#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The first clip's delay (bench/bench_clip.cpp) on a virtual X screen.
# Usage: bench/clip/run.sh [build folder] [Google Benchmark options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
shift || true
cmake --build "$build" --target bench_clip orbalis_clip orbalis_mpeg4
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
# shellcheck source=../../tests/support/virtual_screen.sh
source "$root/tests/support/virtual_screen.sh"
trap 'virtual_screen_stop; rm -rf "$work"' EXIT
virtual_screen_start "$work" 1024x768 || exit 1
"$build/bench/bench_clip" "$@"
