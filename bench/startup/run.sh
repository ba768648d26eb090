#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Start-up benchmark: the program to its painted main menu, beside a bare Qt
# window program, both on the same virtual X screen in the same run.
# Usage: bench/startup/run.sh [build folder] [Google Benchmark options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
shift || true
cmake --build "$build" --target bench_startup Orbalis
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
# -br: a black root window, so a closed window leaves nothing that looks painted.
work=$(mktemp -d)
# shellcheck source=../../tests/support/virtual_screen.sh
source "$root/tests/support/virtual_screen.sh"
trap 'virtual_screen_stop; rm -rf "$work"' EXIT
virtual_screen_start "$work" 1024x768 -br || exit 1
"$build/bench/bench_startup" "$@"
