# SPDX-License-Identifier: GPL-2.0-or-later
# At a scale of 1.5 (a cell of six device pixels); at 1 and 2 as well.
set_property(TEST ${target} APPEND PROPERTY ENVIRONMENT_MODIFICATION "QT_SCALE_FACTOR=set:1.5")
orbalis_test_also_at_scales(1 2)
