# SPDX-License-Identifier: GPL-2.0-or-later
# At a scale of 1.5 (a cell of six device pixels); at 1 and 2 as well.
set_property(TEST ${target} APPEND PROPERTY ENVIRONMENT_MODIFICATION "QT_SCALE_FACTOR=set:1.5")
foreach(scale 1 2)
  add_test(NAME ${target}_${scale} COMMAND ${target})
  set_tests_properties(${target}_${scale} PROPERTIES LABELS ${area} TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;ORBALIS_BUILD_DIR=${CMAKE_BINARY_DIR};QT_SCALE_FACTOR=${scale}")
endforeach()
