# SPDX-License-Identifier: GPL-2.0-or-later
# The sound player is checked on SDL's disk driver: the mixed output is written,
# in real time, as raw 16-bit stereo PCM to a file that the test reads back.
set_property(TEST ${target} APPEND PROPERTY ENVIRONMENT_MODIFICATION
  "SDL_AUDIODRIVER=set:disk"
  "SDL_DISKAUDIOFILE=set:${CMAKE_BINARY_DIR}/fxsnd_output.raw")
