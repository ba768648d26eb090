#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Two complete runs of the normal test suite at the same time on this machine,
# from two build folders of this checkout: what a developer's run beside CI,
# or two checkouts on one computer, do. Tests that reach for something of the
# machine's (an X display, the package lock, a file in /tmp) without making
# it their own fail here, where each passes alone. Run once by scripts/test.sh
# (ORBALIS_SKIP_STRESS=1 skips it); each run gets half the jobs.
#   scripts/stress-tests.sh
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen
: "${SDL_AUDIODRIVER:=dummy}"
export SDL_AUDIODRIVER
jobs="${ORBALIS_JOBS:-$(nproc)}"
half=$(( jobs / 2 > 0 ? jobs / 2 : 1 ))

builds=("$here/build" "$here/build-stress")
for b in "${builds[@]}"; do
  cmake -S "$here" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBALIS_WERROR=ON >/dev/null
  cmake --build "$b" -j "$jobs"
done

start=$(date +%s)
pids=()
for b in "${builds[@]}"; do
  ctest --test-dir "$b" -j "$half" --output-on-failure >"$b/stress-tests.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "stress-tests: ${builds[$i]}: $(grep -E 'tests passed' "${builds[$i]}/stress-tests.log")"
  else
    failed=1
    echo "stress-tests: ${builds[$i]} FAILED (log: ${builds[$i]}/stress-tests.log)"
    sed -n '/The following tests FAILED/,$p' "${builds[$i]}/stress-tests.log"
  fi
done
echo "stress-tests: two suites at once in $(( $(date +%s) - start )) s"
exit "$failed"
