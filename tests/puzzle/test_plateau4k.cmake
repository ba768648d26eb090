# SPDX-License-Identifier: GPL-2.0-or-later
# A 3840 x 2160 screen at a scale of 4, as the program chooses for it.
set_property(TEST ${target} APPEND PROPERTY ENVIRONMENT_MODIFICATION
  "QT_QPA_PLATFORM=set:offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/puzzle/data/ecran4k.json"
  "QT_SCALE_FACTOR=set:4")
