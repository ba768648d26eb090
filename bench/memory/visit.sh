#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Peak memory over a visit of every screen in one run of the real program,
# beside the bare Qt window's, in the same run (bench/bench_visit.cpp).
# Usage: bench/memory/visit.sh [build folder] [--screen WIDTHxHEIGHT] [--steps [smaps file] | Google Benchmark options...]
# (the virtual screen is 1024x768 without --screen; the puzzle fills it)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
shift || true
cmake --build "$build" --target bench_visit bench_startup Orbalis orbalis_clip orbalis_mpeg4
export SDL_AUDIODRIVER=dummy
exec "$build/bench/bench_visit" "$@"
