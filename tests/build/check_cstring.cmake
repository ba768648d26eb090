# SPDX-License-Identifier: GPL-2.0-or-later
# Settings pasted into the program's sources must come out as typed: each
# sample is escaped, compiled into a small program, and the program's output
# compared with the sample. Run with -DCXX=<compiler> -DSRC=<source> -DWORK=<dir>.
include(${SRC}/cmake/CString.cmake)
file(MAKE_DIRECTORY ${WORK})
set(samples
  "C:\\WINDOWS\\CALC.EXE"
  "/usr/bin/gnome-calculator"
  "say \"bonjour\" to C:\\"
  "tab\there"
  "mailto:école@example.org?subject=Orbalis"
  "trailing backslash\\")
set(n 0)
foreach(sample IN LISTS samples)
  math(EXPR n "${n} + 1")
  orbalis_c_string(escaped "${sample}")
  file(WRITE ${WORK}/s${n}.cpp "#include <cstdio>\n#define S \"${escaped}\"\nint main() { std::fputs(S, stdout); }\n")
  execute_process(COMMAND ${CXX} -Werror -o ${WORK}/s${n} ${WORK}/s${n}.cpp RESULT_VARIABLE built ERROR_VARIABLE err)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "sample ${n} «${sample}» does not compile: ${err}")
  endif()
  execute_process(COMMAND ${WORK}/s${n} OUTPUT_VARIABLE got)
  if(NOT got STREQUAL sample)
    message(FATAL_ERROR "sample ${n}: got «${got}», wanted «${sample}»")
  endif()
endforeach()
message(STATUS "${n} settings come out as typed")
