#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program's memory, one start per screen: the menu, then the screen
# of each hot spot opened with a click, left running a few seconds. Prints
# VmRSS and VmHWM (peak) in MiB after each. Needs Xvfb and xdotool.
#   scripts/peakmemory.sh [build-dir] [seconds on each screen]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
wait_s=${2:-4}
program=$build/app/Orbalis
[ -x "$program" ] || { echo "no $program" >&2; exit 1; }
source "$here/tests/support/virtual_screen.sh"
work=$(mktemp -d)
trap 'virtual_screen_stop; rm -rf "$work"' EXIT
virtual_screen_start "$work" || { echo "no virtual screen" >&2; exit 1; }
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mib() { awk -v k="$2:" '$1==k {printf "%.1f", $2/1024}' "/proc/$1/status"; }
# Each spot's centre: the mean of its polygon's points, in the menu's layer at (120, 49).
mapfile -t centres < <(awk '/^poly/ {sx=0; sy=0; n=0; for (i=2; i<=NF; i++) {split($i, p, ","); sx+=p[1]; sy+=p[2]; n++}
                                   printf "%d %d\n", 120 + sx/n, 49 + sy/n}' "$here/data/Hspot/Hspot.HSP")
for h in menu $(seq 0 $((${#centres[@]} - 1))); do
  "$program" >/dev/null 2>&1 &
  pid=$!
  win=
  for _ in $(seq 50); do
    win=$(xdotool search --onlyvisible --name '^Orbalis$' 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.2
  done
  sleep 1
  if [ "$h" != menu ] && [ -n "$win" ]; then
    eval "$(xdotool getwindowgeometry --shell "$win")"
    read -r cx cy <<<"${centres[$h]}"
    xdotool mousemove $((X + cx)) $((Y + cy)) && sleep 0.3 && xdotool click 1
  fi
  sleep "$wait_s"
  printf '%-5s VmRSS %6s MiB  VmHWM %6s MiB\n' "$h" "$(mib $pid VmRSS)" "$(mib $pid VmHWM)"
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
done
