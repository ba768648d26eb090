# SPDX-License-Identifier: GPL-2.0-or-later
# The panels at the scales where the picture is shown pixel for pixel (2) and
# where it is not (1.5, 4), besides 1.
orbalis_test_also_at_scales(1.5 2 4)
