# SPDX-License-Identifier: GPL-2.0-or-later
# A virtual X screen of the script's own, for shell tests and scripts (sourced).
#
#   source tests/support/virtual_screen.sh
#   virtual_screen_start "$work" [WxH [Xvfb option...]] || exit 1   # sets DISPLAY, XAUTHORITY, xvfb_pid
#   ...
#   virtual_screen_stop                      # also fine from an EXIT trap
#
# The server picks a free display itself (-displayfd) and writes its number
# once it takes clients, so scripts run together never reach for the same
# one; it admits only the holders of a random cookie kept in an authority
# file in the given folder.
xvfb_pid=

virtual_screen_start() {  # virtual_screen_start <folder for the authority file and the server's log> [WxH [option...]]
  local dir=$1 size=${2:-1024x768} n=
  shift
  shift || true
  export XAUTHORITY=$dir/Xauthority
  : >"$XAUTHORITY"
  # Any host, any display: the number is not known before the server starts.
  xauth -f "$XAUTHORITY" nmerge - <<<"ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $(mcookie)" || return 1
  rm -f "$dir/display"
  mkfifo "$dir/display" || return 1
  Xvfb -displayfd 3 -auth "$XAUTHORITY" -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # The read ends when the server writes its number, or when it exits and so
  # closes the pipe without one.
  read -r -t 30 n <"$dir/display"
  rm -f "$dir/display"
  if [ -z "$n" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
    cat "$dir/xvfb.log" >&2
    virtual_screen_stop
    return 1
  fi
  export DISPLAY=:$n
}

virtual_screen_stop() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  fi
  return 0
}
