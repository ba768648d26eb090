# SPDX-License-Identifier: GPL-2.0-or-later
# orbalis_c_string(<out> <text>): <text> as the inside of a C string literal,
# so that a setting with backslashes or quotes ("C:\WINDOWS\CALC.EXE") reaches
# the program as typed.
function(orbalis_c_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
