# SPDX-License-Identifier: GPL-2.0-or-later
# The regeneration check runs content/music/generate.sh into a temporary
# folder; the bell's synthesiser is built first and handed to it.
add_dependencies(${target} gen_bell)
target_compile_definitions(${target} PRIVATE
  GEN_BELL_EXE="$<TARGET_FILE:gen_bell>"
  CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
