// SPDX-License-Identifier: GPL-2.0-or-later
// Draws the program's icon in the menu's style (the European blue, a ring of
// gold stars, a smiling globe) and writes it into the hicolor theme layout of
// packaging/icons/: the SVG, and PNGs at every size a desktop asks for.
//
//   node generate.mjs [--out <folder>]
//
// The small sizes get their own simpler drawing: at 16 to 32 pixels the
// twelve stars become dots and the globe fills more of the square, so that
// the icon stays readable in a panel or a file list. Every run writes the same
// bytes.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const ROOT = path.resolve(HERE, '..', '..');
const MODULES = process.env.ICONS_NODE_MODULES || path.join(HERE, 'node_modules');
const require = createRequire(path.join(MODULES, 'noop.js'));
const { Resvg } = require('@resvg/resvg-js');

const BLUE = '#003399', BLUE_LIGHT = '#1f56c4', GOLD = '#ffcc00', GOLD_DARK = '#c08a00';
const SEA = '#3a7bd5', SEA_LIGHT = '#7fb8f2', LAND = '#4cb944', LAND_DARK = '#2f8a2c', INK = '#222e50';
export const SIZES = [16, 22, 24, 32, 48, 64, 128, 256];

const f2 = (v) => (Math.round(v * 100) / 100).toString();

// A five-pointed star of outer radius r centred on (cx, cy), one point up.
function star(cx, cy, r) {
  const pts = [];
  for (let i = 0; i < 10; i++) {
    const a = -Math.PI / 2 + (i * Math.PI) / 5;
    const rr = i % 2 === 0 ? r : r * 0.4;
    pts.push(`${f2(cx + rr * Math.cos(a))},${f2(cy + rr * Math.sin(a))}`);
  }
  return `<polygon points="${pts.join(' ')}" fill="${GOLD}"/>`;
}

// The ring of twelve stars, as on the flag: each star upright.
function ring(cx, cy, radius, starR, dots) {
  let s = '';
  for (let i = 0; i < 12; i++) {
    const a = (i * Math.PI) / 6;
    const x = cx + radius * Math.sin(a), y = cy - radius * Math.cos(a);
    s += dots ? `<circle cx="${f2(x)}" cy="${f2(y)}" r="${f2(starR)}" fill="${GOLD}"/>` : star(x, y, starR);
  }
  return s;
}

// The globe: a sea with two green lands, a highlight, and a smiling face.
function globe(cx, cy, r, simple) {
  const land1 = `M ${f2(cx - 0.78 * r)} ${f2(cy - 0.42 * r)} C ${f2(cx - 0.5 * r)} ${f2(cy - 0.85 * r)}, ${f2(cx - 0.05 * r)} ${f2(cy - 0.95 * r)}, ${f2(cx + 0.15 * r)} ${f2(cy - 0.72 * r)} C ${f2(cx + 0.3 * r)} ${f2(cy - 0.52 * r)}, ${f2(cx - 0.05 * r)} ${f2(cy - 0.38 * r)}, ${f2(cx - 0.3 * r)} ${f2(cy - 0.3 * r)} C ${f2(cx - 0.55 * r)} ${f2(cy - 0.22 * r)}, ${f2(cx - 0.85 * r)} ${f2(cy - 0.1 * r)}, ${f2(cx - 0.78 * r)} ${f2(cy - 0.42 * r)} Z`;
  const land2 = `M ${f2(cx + 0.42 * r)} ${f2(cy - 0.62 * r)} C ${f2(cx + 0.75 * r)} ${f2(cy - 0.55 * r)}, ${f2(cx + 0.98 * r)} ${f2(cy - 0.15 * r)}, ${f2(cx + 0.9 * r)} ${f2(cy + 0.25 * r)} C ${f2(cx + 0.82 * r)} ${f2(cy + 0.5 * r)}, ${f2(cx + 0.6 * r)} ${f2(cy + 0.35 * r)}, ${f2(cx + 0.58 * r)} ${f2(cy + 0.1 * r)} C ${f2(cx + 0.55 * r)} ${f2(cy - 0.15 * r)}, ${f2(cx + 0.3 * r)} ${f2(cy - 0.35 * r)}, ${f2(cx + 0.42 * r)} ${f2(cy - 0.62 * r)} Z`;
  const land3 = `M ${f2(cx - 0.72 * r)} ${f2(cy + 0.45 * r)} C ${f2(cx - 0.5 * r)} ${f2(cy + 0.4 * r)}, ${f2(cx - 0.35 * r)} ${f2(cy + 0.62 * r)}, ${f2(cx - 0.42 * r)} ${f2(cy + 0.82 * r)} C ${f2(cx - 0.6 * r)} ${f2(cy + 0.75 * r)}, ${f2(cx - 0.75 * r)} ${f2(cy + 0.62 * r)}, ${f2(cx - 0.72 * r)} ${f2(cy + 0.45 * r)} Z`;
  const edge = Math.max(r * 0.06, 0.8);
  let s = `<circle cx="${f2(cx)}" cy="${f2(cy)}" r="${f2(r)}" fill="url(#sea)"/>`;
  s += `<clipPath id="inside"><circle cx="${f2(cx)}" cy="${f2(cy)}" r="${f2(r)}"/></clipPath>`;
  s += `<g clip-path="url(#inside)" fill="${LAND}" stroke="${LAND_DARK}" stroke-width="${f2(edge * 0.6)}">`;
  s += `<path d="${land1}"/><path d="${land2}"/>${simple ? '' : `<path d="${land3}"/>`}</g>`;
  if (!simple) {
    s += `<ellipse cx="${f2(cx - 0.38 * r)}" cy="${f2(cy - 0.5 * r)}" rx="${f2(0.22 * r)}" ry="${f2(0.12 * r)}" transform="rotate(-35 ${f2(cx - 0.38 * r)} ${f2(cy - 0.5 * r)})" fill="#ffffff" opacity="0.45"/>`;
  }
  // The face: two eyes and a smile, in the menu's dark ink.
  const eyeR = Math.max(r * 0.1, 0.9);
  s += `<circle cx="${f2(cx - 0.3 * r)}" cy="${f2(cy + 0.02 * r)}" r="${f2(eyeR)}" fill="${INK}"/>`;
  s += `<circle cx="${f2(cx + 0.3 * r)}" cy="${f2(cy + 0.02 * r)}" r="${f2(eyeR)}" fill="${INK}"/>`;
  s += `<path d="M ${f2(cx - 0.38 * r)} ${f2(cy + 0.3 * r)} Q ${f2(cx)} ${f2(cy + 0.68 * r)} ${f2(cx + 0.38 * r)} ${f2(cy + 0.3 * r)}" fill="none" stroke="${INK}" stroke-width="${f2(Math.max(r * 0.09, 0.9))}" stroke-linecap="round"/>`;
  if (!simple) {
    s += `<circle cx="${f2(cx - 0.55 * r)}" cy="${f2(cy + 0.3 * r)}" r="${f2(0.1 * r)}" fill="#f48fb1" opacity="0.8"/>`;
    s += `<circle cx="${f2(cx + 0.55 * r)}" cy="${f2(cy + 0.3 * r)}" r="${f2(0.1 * r)}" fill="#f48fb1" opacity="0.8"/>`;
  }
  s += `<circle cx="${f2(cx)}" cy="${f2(cy)}" r="${f2(r)}" fill="none" stroke="${INK}" stroke-width="${f2(edge)}"/>`;
  return s;
}

// The whole icon on a 256-unit square; small: the simpler drawing.
export function iconSvg(small) {
  const defs = `<linearGradient id="blue" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${BLUE_LIGHT}"/><stop offset="1" stop-color="${BLUE}"/></linearGradient>` +
    `<radialGradient id="sea" cx="0.38" cy="0.32" r="0.75"><stop offset="0" stop-color="${SEA_LIGHT}"/><stop offset="1" stop-color="${SEA}"/></radialGradient>`;
  let body;
  if (small) {
    body = `<rect x="4" y="4" width="248" height="248" rx="44" fill="url(#blue)" stroke="${GOLD}" stroke-width="16"/>` +
      ring(128, 128, 92, 15, true) + globe(128, 128, 62, true);
  } else {
    body = `<rect x="8" y="8" width="240" height="240" rx="48" fill="url(#blue)" stroke="${GOLD}" stroke-width="8"/>` +
      `<rect x="14" y="14" width="228" height="228" rx="42" fill="none" stroke="${GOLD_DARK}" stroke-width="2" opacity="0.6"/>` +
      ring(128, 128, 94, 14, false) + globe(128, 128, 64, false);
  }
  return `<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256"><defs>${defs}</defs>${body}</svg>\n`;
}

export function renderPng(svg, size) {
  const r = new Resvg(svg, { fitTo: { mode: 'width', value: size }, font: { loadSystemFonts: false } });
  return r.render().asPng();
}

function main() {
  let out = path.join(ROOT, 'packaging', 'icons');
  const i = process.argv.indexOf('--out');
  if (i >= 0) out = path.resolve(process.argv[i + 1]);
  const write = (rel, data) => {
    const file = path.join(out, 'hicolor', rel);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, data);
  };
  write('scalable/apps/orbalis.svg', iconSvg(false));
  for (const size of SIZES) write(`${size}x${size}/apps/orbalis.png`, renderPng(iconSvg(size <= 32), size));
}

main();
