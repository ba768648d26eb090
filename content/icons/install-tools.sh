#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the pinned npm packages of the icon generator (Node.js 20
# must already be there). Idempotent;
# only needed to regenerate the icons.
set -euo pipefail
cd "$(dirname "$0")"
node -e 'if (+process.versions.node.split(".")[0] < 20) { console.error("Node.js 20 or later is needed"); process.exit(1); }'
npm ci --no-audit --no-fund
