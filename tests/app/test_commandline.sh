#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The program's two options answer on the terminal, in French, without a
# display or a window, and exit 0; without them the program wants a display.
#   test_commandline.sh <Orbalis executable>
set -uo pipefail
exe=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

# No display at all: a window could not even be tried.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$exe" --help 2>&1)
status=$?
[ $status -eq 0 ] && ok "--help exits 0" || fail "--help exits $status"
grep -q '^Utilisation : orbalis \[--help | --version\]' <<<"$out" && ok "usage line" || fail "usage line: $out"
grep -q 'Union européenne' <<<"$out" && ok "says what the program is, in French" || fail "French description"
folder=$(dirname "$(readlink -f "$exe")")
grep -qF "  $folder" <<<"$out" && ok "names its data folder ($folder)" || fail "data folder not named: $out"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$exe" --version 2>&1)
status=$?
[ $status -eq 0 ] && ok "--version exits 0" || fail "--version exits $status"
grep -Eqx 'Orbalis [0-9]+(\.[0-9]+)+' <<<"$out" && ok "version: $out" || fail "version line: $out"

# Another argument is ignored: the program goes on to open its window, which
# here it cannot, so it does not exit 0.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$exe" --autre >/dev/null 2>&1
status=$?
[ $status -ne 0 ] && [ $status -ne 124 ] && ok "another argument is not an option (exit $status)" \
  || fail "another argument: exit $status"

echo "$failures failed"
[ "$failures" -eq 0 ]
