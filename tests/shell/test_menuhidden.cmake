# SPDX-License-Identifier: GPL-2.0-or-later
# At a scale of 2: the tiles are drawn ahead there, and the buffer is four times the design's.
set_property(TEST ${target} APPEND PROPERTY ENVIRONMENT_MODIFICATION "QT_SCALE_FACTOR=set:2")
