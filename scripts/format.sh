#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Formats the project's C++ sources with .clang-format; --check only reports
# the files that differ (CI runs it so).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
  clang-format --dry-run -Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
