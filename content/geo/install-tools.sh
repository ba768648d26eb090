#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what the map generator needs beyond the program's own packages
# (scripts/install-deps.sh): GMT with its coastline and river data, then the
# pinned npm packages. Node.js 20 must already be there. Idempotent; only
# needed to regenerate the maps.
set -euo pipefail
cd "$(dirname "$0")"
bash ../../scripts/install-deps.sh
missing=()
for p in gmt gmt-gshhg-low; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
  "${SUDO[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
node -e 'if (+process.versions.node.split(".")[0] < 20) { console.error("Node.js 20 or later is needed"); process.exit(1); }'
npm ci --no-audit --no-fund
