# SPDX-License-Identifier: GPL-2.0-or-later
# The scaled region at the screen's own resolution: scales 2.5 and 4 besides 1.
orbalis_test_also_at_scales(2.5 4)
