# SPDX-License-Identifier: GPL-2.0-or-later
# The real program on its own X screen and D-Bus session, read as a screen
# reader reads it (python3-pyatspi), driven by keys alone.
add_dependencies(${target} Orbalis)
target_compile_definitions(${target} PRIVATE ORBALIS_ATSPI_DUMP="${CMAKE_CURRENT_SOURCE_DIR}/e2e/atspi_dump.py")
set_tests_properties(${target} PROPERTIES TIMEOUT 300 LABELS "e2e")
