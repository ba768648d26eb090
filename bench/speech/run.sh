#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The first press of "Écouter" happens once a run: bench_speech is started
# afresh for each round, and the medians of its figures are printed.
# Usage: bench/speech/run.sh [runs] [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-7}
build=${2:-$root/build}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for _ in $(seq "$runs"); do
    "$build/bench/bench_speech" >>"$out"
done
# key=value lines -> the median of each key, in the order of the first line
keys=$(head -1 "$out" | tr ' ' '\n' | cut -d= -f1)
for k in $keys; do
    values=$(tr ' ' '\n' <"$out" | grep "^$k=" | cut -d= -f2 | sort -g)
    n=$(echo "$values" | wc -l)
    printf '%s median %s (of %d runs)\n' "$k" "$(echo "$values" | sed -n "$(((n + 1) / 2))p")" "$n"
done
