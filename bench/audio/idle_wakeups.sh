#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# How often SDL's audio thread wakes while the main menu sits idle: the
# program is started on a virtual X screen and left alone; once its menu is
# on screen and a settling time has passed, the context switches of its
# threads are read from /proc/<pid>/task/*/status at the start and at the end
# of a sampling window.
# The audio thread is the one named SDLAudioP<n> (n counts the openings).
# Usage: bench/audio/idle_wakeups.sh [program] [settle s] [sample s]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
inside=
if [ "${1:-}" = --inside ]; then
    inside=1
    shift
fi
program=${1:-$root/build/app/Orbalis}
settle=${2:-10}
sample=${3:-5}
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

measure() {
    local program=$1 settle=$2 sample=$3
    "$program" >/dev/null 2>&1 &
    local pid=$!
    # The settling time counts from the menu on screen, however long the
    # start took; then the program is idle for that long.
    if ! timeout 60 xdotool search --sync --onlyvisible --name '^Orbalis$' >/dev/null 2>&1; then
        echo "the menu did not appear" >&2
        kill "$pid" 2>/dev/null || true
        return 1
    fi
    sleep "$settle"
    # name<TAB>switches for every thread of the program
    snapshot() {
        local t
        for t in /proc/"$pid"/task/*; do
            [ -r "$t/status" ] || continue
            awk -v name="$(cat "$t/comm" 2>/dev/null)" -v tid="${t##*/}" \
                '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { printf "%s/%s\t%d\n", name, tid, n }' \
                "$t/status" 2>/dev/null || true
        done
    }
    local before after
    before=$(snapshot)
    sleep "$sample"
    after=$(snapshot)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk -v sample="$sample" -F'\t' '
        NR == FNR { start[$1] = $2; next }
        { d = $2 - ($1 in start ? start[$1] : 0); total += d
          if ($1 ~ /^SDLAudio/) { audio += d; seen = 1; printf "audio thread %s: %.1f wake-ups/s\n", $1, d / sample } }
        END {
          if (!seen) print "audio thread: none"
          printf "all threads: %.1f wake-ups/s\n", total / sample
        }' <(echo "$before") <(echo "$after")
}
if [ -n "$inside" ]; then
    measure "$program" "$settle" "$sample"
else
    echo "program: $program (driver $SDL_AUDIODRIVER), idle ${settle} s, then sampled for ${sample} s"
    work=$(mktemp -d)
    # shellcheck source=../../tests/support/virtual_screen.sh
    source "$root/tests/support/virtual_screen.sh"
    trap 'virtual_screen_stop; rm -rf "$work"' EXIT
    virtual_screen_start "$work" || exit 1
    measure "$program" "$settle" "$sample"
fi
