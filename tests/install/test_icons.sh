#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Redraws the program's icons into a temporary folder and compares them with
# the committed ones, byte for byte. Without a node_modules beside the
# generator, its pinned npm packages are installed into the build folder first.
#
#   test_icons.sh <build folder> <source folder>
set -euo pipefail

build=$(readlink -f "$1")
src=$(readlink -f "$2")
gen=$src/content/icons
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "node.js is not installed: the committed icons are checked by install_deb only"
  exit 77
fi

if [ -f "$gen/node_modules/@resvg/resvg-js/package.json" ]; then
  modules=$gen/node_modules
else
  tools=$build/icons-tools
  if [ ! -f "$tools/node_modules/@resvg/resvg-js/package.json" ]; then
    mkdir -p "$tools"
    cp "$gen/package.json" "$gen/package-lock.json" "$tools/"
    (cd "$tools" && npm ci --no-audit --no-fund)
  fi
  modules=$tools/node_modules
fi

ICONS_NODE_MODULES=$modules node "$gen/generate.mjs" --out "$work"
if diff -r "$work/hicolor" "$src/packaging/icons/hicolor"; then
  echo "ok: the icons are the generator's output ($(find "$work/hicolor" -type f | wc -l) files)"
else
  echo "FAIL: packaging/icons/ differs from content/icons/generate.mjs's output (regenerate and commit)"
  exit 1
fi
