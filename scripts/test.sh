#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what is missing, builds Orbalis and its tests, and runs every test:
# once in a normal build, once more under AddressSanitizer and UBSan.
# ORBALIS_SKIP_SANITIZE=1 skips the second pass (quicker local runs),
# ORBALIS_SKIP_FUZZ=1 the short run of the fuzz targets, and
# ORBALIS_SKIP_STRESS=1 the last check, two normal suites at once
# (scripts/stress-tests.sh). ORBALIS_JOBS sets the parallel jobs (all cores).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/format.sh" --check
bash "$here/scripts/spdx.sh" --check
export QT_QPA_PLATFORM=offscreen
: "${SDL_AUDIODRIVER:=dummy}"
export SDL_AUDIODRIVER
jobs="${ORBALIS_JOBS:-$(nproc)}"

cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBALIS_WERROR=ON >/dev/null
cmake --build "$here/build" -j "$jobs"
ctest --test-dir "$here/build" -j "$jobs" --output-on-failure

if [ "${ORBALIS_SKIP_SANITIZE:-0}" != 1 ]; then
  cmake -S "$here" -B "$here/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORBALIS_SANITIZE=ON \
        -DORBALIS_BENCH=OFF >/dev/null
  cmake --build "$here/build-asan" -j "$jobs"
  # Leak reports from the system's graphics and font libraries are not ours.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  # The package of a sanitizer build is not one to install.
  ctest --test-dir "$here/build-asan" -j "$jobs" --output-on-failure -LE "e2e|install"
fi

# A short run of every fuzz target (scripts/fuzz.sh 600 for a real search).
if [ "${ORBALIS_SKIP_FUZZ:-0}" != 1 ]; then
  bash "$here/scripts/fuzz.sh" "${ORBALIS_FUZZ_SECONDS:-10}"
fi

# Two suites at once on this machine, once: a test that takes something of
# the machine's for its own (a display, a file in /tmp) fails here.
if [ "${ORBALIS_SKIP_STRESS:-0}" != 1 ]; then
  ORBALIS_JOBS="$jobs" bash "$here/scripts/stress-tests.sh"
fi
