# SPDX-License-Identifier: GPL-2.0-or-later
# The check runs the node.js pictures generator into a temporary folder.
find_program(ORBALIS_NODE node)
find_program(ORBALIS_NPM npm)
target_compile_definitions(${target} PRIVATE
  PICTURES_DIR="${CMAKE_SOURCE_DIR}/content/pictures"
  PICTURES_TOOLS_DIR="${CMAKE_BINARY_DIR}/pictures-tools"
  NODE_EXE="${ORBALIS_NODE}" NPM_EXE="${ORBALIS_NPM}")
