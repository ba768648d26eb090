# SPDX-License-Identifier: GPL-2.0-or-later
# The scaled region at the screen's own resolution: scales 2.5 and 4 besides 1.
foreach(scale 2.5 4)
  add_test(NAME ${target}_${scale} COMMAND ${target})
  set_tests_properties(${target}_${scale} PROPERTIES LABELS ${area} TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;ORBALIS_BUILD_DIR=${CMAKE_BINARY_DIR};QT_SCALE_FACTOR=${scale}")
endforeach()
