# SPDX-License-Identifier: GPL-2.0-or-later
# Some five hundred damaged files, each opening a screen from the menu: more than the default limit.
set_tests_properties(${target} PROPERTIES TIMEOUT 1200)
# The nine hundred hostile ones run as a test of their own, beside the damaged ones (-j), so that
# the matrix takes about as long as before; run by hand, the program does both.
set_property(TEST ${target} APPEND PROPERTY ENVIRONMENT "ORBALIS_MATRIX_PART=damaged")
add_test(NAME ${target}_hostile COMMAND ${target} hostileFile)
set_tests_properties(${target}_hostile PROPERTIES LABELS ${area} TIMEOUT 1200
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;ORBALIS_BUILD_DIR=${CMAKE_BINARY_DIR}")
