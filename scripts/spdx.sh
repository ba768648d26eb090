#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Puts the licence line at the top of every source file of the program, its
# tests, benchmarks, generators and scripts (after a #! line); --check only
# lists the files without it (the test command runs it so). The data the
# generators make is licensed in content/licences.txt instead.
set -euo pipefail
cd "$(dirname "$0")/.."
tag='SPDX-License-Identifier: GPL-2.0-or-later'
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' '*.mjs' '*.sh' '*.cmake' \
  'CMakeLists.txt' '*/CMakeLists.txt' '*.py' '.ci/run' | grep -v '/node_modules/')
missing=()
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  head -n 3 "$f" | grep -q 'SPDX-License-Identifier:' || missing+=("$f")
done
if [ "${1:-}" = --check ]; then
  if [ ${#missing[@]} -gt 0 ]; then
    printf 'no SPDX licence line: %s\n' "${missing[@]}"
    echo "run: bash scripts/spdx.sh"
    exit 1
  fi
  exit 0
fi
for f in "${missing[@]}"; do
  case $f in
    *.cpp | *.h | *.mjs) line="// $tag" ;;
    *) line="# $tag" ;;
  esac
  if head -n 1 "$f" | grep -q '^#!'; then
    { head -n 1 "$f"; echo "$line"; tail -n +2 "$f"; } >"$f.spdx"
  else
    { echo "$line"; cat "$f"; } >"$f.spdx"
  fi
  chmod --reference="$f" "$f.spdx"
  mv "$f.spdx" "$f"
done
echo "${#missing[@]} files given their licence line"
