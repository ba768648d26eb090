#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Screen-opening benchmark: each screen of the menu opened in the program,
# beside a bare second window, on a virtual X screen of its own.
# Usage: bench/screens/run.sh [build folder] [WIDTHxHEIGHT] [Google Benchmark options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
size=${2:-1024x768}
shift 2 || shift $# || true
cmake --build "$build" --target bench_screens
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
# shellcheck source=../../tests/support/virtual_screen.sh
source "$root/tests/support/virtual_screen.sh"
trap 'virtual_screen_stop; rm -rf "$work"' EXIT
virtual_screen_start "$work" "$size" || exit 1
"$build/bench/bench_screens" "$@"
