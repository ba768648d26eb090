# SPDX-License-Identifier: GPL-2.0-or-later
# On SDL's disk driver, so that the clips' sound tracks can be found in the output.
set_property(TEST ${target} APPEND PROPERTY ENVIRONMENT_MODIFICATION
  "SDL_AUDIODRIVER=set:disk"
  "SDL_DISKAUDIOFILE=set:${CMAKE_BINARY_DIR}/fxvid_output.raw")
