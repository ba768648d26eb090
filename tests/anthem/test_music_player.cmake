# SPDX-License-Identifier: GPL-2.0-or-later
# The anthem on the real player, on SDL's disk driver: the mixed output is
# written as raw 16-bit stereo PCM to a file the test reads back. The driver
# sleeps 2 ms instead of a buffer's 23 ms between writes, so the whole anthem
# plays in a few seconds: each 100-ms tick of the screen's timer then comes
# about a second of music later than the previous one.
set_property(TEST ${target} APPEND PROPERTY ENVIRONMENT_MODIFICATION
  "SDL_AUDIODRIVER=set:disk"
  "SDL_DISKAUDIODELAY=set:2"
  "SDL_DISKAUDIOFILE=set:${CMAKE_BINARY_DIR}/anthem_output.raw")
