# SPDX-License-Identifier: GPL-2.0-or-later
# The quiz check also reads the source's grouping by state.
target_compile_definitions(${target} PRIVATE ORBALIS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
