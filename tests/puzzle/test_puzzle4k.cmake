# SPDX-License-Identifier: GPL-2.0-or-later
# A 3840 x 2160 screen: the board is 57600 twips wide, past 16 bits.
set_property(TEST ${target} APPEND PROPERTY ENVIRONMENT_MODIFICATION
  "QT_QPA_PLATFORM=set:offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/puzzle/data/ecran4k.json")
