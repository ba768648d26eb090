// SPDX-License-Identifier: GPL-2.0-or-later
// Shared machinery of the pictures generator: SVG drawing helpers, the
// third-party artwork (flags, emoji), and the PNG and GIF writers.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

export const HERE = path.dirname(fileURLToPath(import.meta.url));
export const ROOT = path.resolve(HERE, '..', '..');
// The npm packages: beside this file, or where a check installed them.
const MODULES = process.env.PICTURES_NODE_MODULES || path.join(HERE, 'node_modules');
const require = createRequire(path.join(MODULES, 'noop.js'));
const { Resvg } = require('@resvg/resvg-js');
const gifenc = require('gifenc');
const { GIFEncoder, quantize, applyPalette } = gifenc;

const FONT_DIR = '/usr/share/fonts/truetype/dejavu';
const FONTS = ['DejaVuSans.ttf', 'DejaVuSans-Bold.ttf', 'DejaVuSans-Oblique.ttf', 'DejaVuSans-BoldOblique.ttf']
  .map((f) => path.join(FONT_DIR, f));

// Where the files go: the repository, or another root given with --out.
let outRoot = ROOT;
export function setOutRoot(dir) { outRoot = dir; }

// Every text drawn into a picture, for the spelling check.
const drawn = new Set();
export function drawnStrings() { return [...drawn].sort(); }

// ------------------------------------------------------------- SVG helpers
export const esc = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');
export const f1 = (v) => (Math.round(v * 10) / 10).toString();

export function svgDoc(w, h, body, defs = '') {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}"><defs>${defs}</defs>${body}</svg>`;
}

// A text in DejaVu Sans; o: size, bold, italic, anchor, fill, stroke (a halo
// drawn under it), strokeWidth, spacing, angle.
export function text(x, y, s, o = {}) {
  drawn.add(s);
  const size = o.size || 12, anchor = o.anchor || 'middle', weight = o.bold === false ? 'normal' : 'bold';
  const style = o.italic ? 'italic' : 'normal', fill = o.fill || '#1a1a1a', spacing = o.spacing || 0;
  const rot = o.angle ? ` transform="rotate(${o.angle} ${f1(x)} ${f1(y)})"` : '';
  const common = `x="${f1(x)}" y="${f1(y)}" font-family="DejaVu Sans" font-size="${size}" font-weight="${weight}" font-style="${style}" text-anchor="${anchor}" letter-spacing="${spacing}"${rot}`;
  const halo = o.stroke ? `<text ${common} fill="none" stroke="${o.stroke}" stroke-width="${o.strokeWidth || 3}" stroke-linejoin="round">${esc(s)}</text>` : '';
  const op = o.opacity !== undefined ? ` opacity="${o.opacity}"` : '';
  return `${halo}<text ${common} fill="${fill}"${op}>${esc(s)}</text>`;
}

// Width of a text in pixels, measured by the renderer itself.
const widthCache = new Map();
export function textWidth(s, size, bold = true) {
  const k = `${s}|${size}|${bold}`;
  if (!widthCache.has(k)) {
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="3000" height="200"><text x="10" y="100" font-family="DejaVu Sans" font-size="${size}" font-weight="${bold ? 'bold' : 'normal'}">${esc(s)}</text></svg>`;
    const r = new Resvg(svg, { font: { loadSystemFonts: false, defaultFontFamily: 'DejaVu Sans', fontFiles: FONTS } });
    const b = r.getBBox();
    widthCache.set(k, b ? b.width : 0);
  }
  return widthCache.get(k);
}

// The largest size (down to min) at which s fits width.
export function fitSize(s, width, size, min = 6, bold = true) {
  while (size > min && textWidth(s, size, bold) > width) size -= 0.5;
  return size;
}

export function rect(x, y, w, h, o = {}) {
  const r = o.r || 0;
  const stroke = o.stroke ? ` stroke="${o.stroke}" stroke-width="${o.sw || 1}"` : '';
  const op = o.opacity !== undefined ? ` opacity="${o.opacity}"` : '';
  return `<rect x="${f1(x)}" y="${f1(y)}" width="${f1(w)}" height="${f1(h)}" rx="${r}" ry="${r}" fill="${o.fill || 'none'}"${stroke}${op}/>`;
}

export function circle(cx, cy, r, o = {}) {
  const stroke = o.stroke ? ` stroke="${o.stroke}" stroke-width="${o.sw || 1}"` : '';
  const op = o.opacity !== undefined ? ` opacity="${o.opacity}"` : '';
  return `<circle cx="${f1(cx)}" cy="${f1(cy)}" r="${f1(r)}" fill="${o.fill || 'none'}"${stroke}${op}/>`;
}

// A five-pointed star centred at (cx, cy), outer radius r.
export function star(cx, cy, r, fill = '#ffd21f', o = {}) {
  const pts = [];
  for (let k = 0; k < 10; k++) {
    const a = -Math.PI / 2 + (k * Math.PI) / 5, rr = k % 2 ? r * 0.4 : r;
    pts.push(`${f1(cx + rr * Math.cos(a))},${f1(cy + rr * Math.sin(a))}`);
  }
  const op = o.opacity !== undefined ? ` opacity="${o.opacity}"` : '';
  return `<polygon points="${pts.join(' ')}" fill="${fill}"${op}/>`;
}

// The ring of twelve stars of the European flag.
export function starRing(cx, cy, R, r, fill = '#ffd21f', o = {}) {
  let s = '';
  for (let k = 0; k < 12; k++) {
    const a = (k * Math.PI) / 6;
    s += star(cx + R * Math.sin(a), cy - R * Math.cos(a), r, fill, o);
  }
  return s;
}

// A small fluffy cloud.
export function cloud(x, y, s = 1, opacity = 0.95) {
  return `<g transform="translate(${f1(x)} ${f1(y)}) scale(${s})" opacity="${opacity}" fill="#ffffff">` +
    '<ellipse cx="0" cy="0" rx="22" ry="10"/><circle cx="-8" cy="-6" r="10"/><circle cx="7" cy="-9" r="12"/></g>';
}

// Deterministic pseudo-random numbers in [0, 1).
export function rng(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// The European blue background of the full screens, with scattered stars.
export function blueSky(w, h, seed = 1, density = 1) {
  const id = `sky${w}x${h}`;
  let s = `<linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1f4fbf"/><stop offset="1" stop-color="#0a2a8a"/></linearGradient>`;
  s = `<defs>${s}</defs>` + rect(0, 0, w, h, { fill: `url(#${id})` });
  const r = rng(seed);
  const n = Math.round((w * h) / 9000 * density);
  for (let k = 0; k < n; k++) s += star(r() * w, r() * h, 1.5 + r() * 2.5, '#ffe680', { opacity: (0.35 + r() * 0.5).toFixed(2) });
  return s;
}

// ----------------------------------------------------------- artwork
// Flags: npm package flag-icons (MIT), 4:3 drawings.
export const STATES = [
  ['allemagne', 'Allemagne', 'de'], ['autriche', 'Autriche', 'at'], ['belgique', 'Belgique', 'be'],
  ['danemark', 'Danemark', 'dk'], ['espagne', 'Espagne', 'es'], ['finlande', 'Finlande', 'fi'],
  ['france', 'France', 'fr'], ['grece', 'Grèce', 'gr'], ['irlande', 'Irlande', 'ie'],
  ['italie', 'Italie', 'it'], ['luxembourg', 'Luxembourg', 'lu'], ['pays-bas', 'Pays-Bas', 'nl'],
  ['portugal', 'Portugal', 'pt'], ['royaume-uni', 'Royaume-Uni', 'gb'], ['suede', 'Suède', 'se'],
];
export function flagSvg(code) {
  return fs.readFileSync(path.join(MODULES, 'flag-icons/flags/4x3', `${code}.svg`));
}
export function flag(code, x, y, w, h, border = '#333', sw = 0.8) {
  return `<image x="${f1(x)}" y="${f1(y)}" width="${w}" height="${h}" preserveAspectRatio="none" href="data:image/svg+xml;base64,${flagSvg(code).toString('base64')}"/>` +
    (border ? `<rect x="${f1(x)}" y="${f1(y)}" width="${w}" height="${h}" fill="none" stroke="${border}" stroke-width="${sw}"/>` : '');
}

// Emoji: Twemoji graphics (CC-BY 4.0) from the npm package @twemoji/svg, drawn
// on a 36-unit square. Placed with its top left corner at (x, y), size px wide.
const emojiCache = new Map();
const emojiUsed = new Set();
export function emojiUsedList() { return [...emojiUsed].sort(); }
export function emoji(code, x, y, size, o = {}) {
  emojiUsed.add(code);
  if (!emojiCache.has(code)) {
    const src = fs.readFileSync(path.join(MODULES, '@twemoji/svg', `${code}.svg`), 'utf8');
    const inner = src.slice(src.indexOf('>', src.indexOf('<svg')) + 1, src.lastIndexOf('</svg>'));
    emojiCache.set(code, inner);
  }
  const t = [];
  if (o.flip) t.push(`translate(${f1(x + size)} ${f1(y)}) scale(${-size / 36} ${size / 36})`);
  else t.push(`translate(${f1(x)} ${f1(y)}) scale(${size / 36})`);
  if (o.rotate) t.push(`rotate(${o.rotate} 18 18)`);
  const filter = o.filter ? ` filter="url(#${o.filter})"` : '';
  const op = o.opacity !== undefined ? ` opacity="${o.opacity}"` : '';
  return `<g transform="${t.join(' ')}"${filter}${op}>${emojiCache.get(code)}</g>`;
}
// The same, centred at (cx, cy).
export function emojiAt(code, cx, cy, size, o = {}) { return emoji(code, cx - size / 2, cy - size / 2, size, o); }

// ------------------------------------------------------------- output
// zoom 2 draws the same picture with twice the pixels each way.
function render(svg, w, h, zoom = 1) {
  const r = new Resvg(svg, {
    fitTo: zoom === 1 ? { mode: 'original' } : { mode: 'zoom', value: zoom },
    font: { loadSystemFonts: false, defaultFontFamily: 'DejaVu Sans', fontFiles: FONTS },
  });
  const img = r.render();
  if (img.width !== w * zoom || img.height !== h * zoom) {
    throw new Error(`rendered ${img.width}x${img.height}, expected ${w * zoom}x${h * zoom}`);
  }
  return img;
}

export const written = [];
function out(rel, bytes) {
  const file = path.join(outRoot, rel);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, bytes);
  written.push(rel);
}

// A picture stored with a window: PNG with transparency.
export function writePng(rel, svg, w, h) {
  out(rel, render(svg, w, h).asPng());
}

// A picture of the data folder: a 256-colour GIF, palette chosen per picture,
// and its twin at twice the resolution, "<name>@2x.gif" beside it, which the
// program draws on screens of a scale of 1.5 or more.
export function writeGif(rel, svg, w, h) {
  writeGifAt(rel, svg, w, h, 1);
  writeGifAt(rel.replace(/\.gif$/, '@2x.gif'), svg, w, h, 2);
}

function writeGifAt(rel, svg, w, h, zoom) {
  const img = render(svg, w, h, zoom);
  const rgba = new Uint8Array(img.pixels);
  // GIF has no partial transparency: what the drawing leaves clear is white.
  for (let i = 0; i < rgba.length; i += 4) {
    const a = rgba[i + 3] / 255;
    rgba[i] = Math.round(rgba[i] * a + 255 * (1 - a));
    rgba[i + 1] = Math.round(rgba[i + 1] * a + 255 * (1 - a));
    rgba[i + 2] = Math.round(rgba[i + 2] * a + 255 * (1 - a));
    rgba[i + 3] = 255;
  }
  const palette = quantize(rgba, 256, { format: 'rgb565' });
  const index = applyPalette(rgba, palette, 'rgb565');
  const gif = GIFEncoder();
  gif.writeFrame(index, w * zoom, h * zoom, { palette });
  gif.finish();
  out(rel, Buffer.from(gif.bytes()));
  if (process.env.PICTURES_PNG) {
    fs.mkdirSync(process.env.PICTURES_PNG, { recursive: true });
    fs.writeFileSync(path.join(process.env.PICTURES_PNG, rel.replace(/[\\/]/g, '_').replace(/\.gif$/, '.png')), img.asPng());
  }
}

export function writeText(rel, text) { out(rel, Buffer.from(text, 'utf8')); }

// Renders to raw pixels, for measuring (the pointer's hot spot).
export function pixels(svg, w, h) { const img = render(svg, w, h); return new Uint8Array(img.pixels); }
