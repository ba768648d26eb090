# SPDX-License-Identifier: GPL-2.0-or-later
# The check runs the generator itself: build it first and tell the test where it is.
add_dependencies(${target} gen_texts)
target_compile_definitions(${target} PRIVATE
  GEN_TEXTS_EXE="$<TARGET_FILE:gen_texts>"
  TEXTS_SOURCES_DIR="${CMAKE_SOURCE_DIR}/content/texts/sources")
