#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A long random walk over every screen, by hand: in the sanitizer build by
# default, 20,000 actions in 10 rounds. Prints the resident memory after each
# visit of each screen and the peak.
#   scripts/randomwalk.sh [build-dir] [actions] [rounds] [seed]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-asan}
export ORBALIS_WALK_ACTIONS=${2:-20000}
export ORBALIS_WALK_ROUNDS=${3:-10}
export ORBALIS_WALK_SEED=${4:-18}
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QTEST_FUNCTION_TIMEOUT=7200000
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cmake --build "$build" --target reliability_randomwalk
"$build/tests/reliability_randomwalk" -maxwarnings 0 2>&1 | grep -v '^QWARN\|raise()'
