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
exec xvfb-run -a -s "-screen 0 1024x768x24 -br -nolisten tcp" "$build/bench/bench_startup" "$@"
