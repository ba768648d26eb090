// SPDX-License-Identifier: GPL-2.0-or-later
// Draws the identity sheet's clips, "\Fiche\<state>.avi": 96 x 72 pixels,
// 10 pictures a second, about 14 seconds, no sound track. Each clip shows the
// state's flag with its name, the state in Europe, the state with its capital,
// and one of its landmarks, each scene blending into the next.
//
//   node generate.mjs [state ...]          (from content/video/)
//
// The pictures are SVG drawn here (the map outlines and the flags come from
// the geography generator's sources in ../geo) and rasterised by resvg; FFmpeg
// encodes them as MPEG-4 Part 2 in AVI, bit-exact and on one thread, so that
// every run writes the same bytes.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { Resvg } from '../geo/node_modules/@resvg/resvg-js/index.js';
import * as L from '../geo/lib.mjs';
import { LANDMARKS } from './landmarks.mjs';

const W = 96, H = 72, FPS = 10;
const FONT_DIR = '/usr/share/fonts/truetype/dejavu';
const FONTS = ['DejaVuSans.ttf', 'DejaVuSans-Bold.ttf'].map((f) => path.join(FONT_DIR, f));
const OUT = path.join(L.ROOT, 'data', 'Fiche');

// The identity sheet's list spells one name its own way.
const SHEET_NAME = { 'Royaume-Uni': 'Royaume-uni' };
const KEYS = ['Allemagne', 'Autriche', 'Belgique', 'Danemark', 'Espagne', 'Finlande', 'France', 'Grèce', 'Irlande',
  'Italie', 'Luxembourg', 'Pays-Bas', 'Portugal', 'Royaume-Uni', 'Suède'];

// Scenes, in seconds: each lasts `len`, the next one fades in over the last
// `FADE` of it.
const FADE = 0.6;
const SCENES = [
  { kind: 'flag', len: 3.6 },
  { kind: 'europe', len: 3.6 },
  { kind: 'capital', len: 3.8 },
  { kind: 'landmark', len: 3.6 },
];

// The frame of the map of Europe: the fifteen states and their neighbours.
const EUROPE = { type: 'Feature', geometry: { type: 'MultiPoint', coordinates: [[-10, 36], [30, 36], [-10, 64], [30, 70], [10, 71]] } };

const f1 = (v) => (Math.round(v * 10) / 10).toString();
const ease = (t) => 0.5 - 0.5 * Math.cos(Math.PI * Math.min(1, Math.max(0, t)));

// A caption band at the bottom of the picture.
function caption(s, size = 9) {
  const w = L.textWidth(s, size, true);
  const fit = w > W - 4 ? size * (W - 4) / w : size;
  return `<rect x="0" y="${H - 14}" width="${W}" height="14" fill="#0b2a6b" fill-opacity="0.78"/>` +
    L.text(W / 2, H - 4, s, { size: f1(fit), bold: true, fill: '#ffffff', halo: false });
}

// The projection that frames a state in the picture above the caption band.
function frame(feature) {
  const c = L.d3.geoCentroid(feature);
  const pr = L.d3.geoAzimuthalEqualArea().rotate([-c[0], -c[1]]);
  return pr.fitExtent([[5, 4], [W - 5, H - 18]], feature);
}

function mapLayer(key, pr, highlight) {
  const st = L.STATES[key];
  // Drawn well beyond the picture: the map of Europe moves and zooms.
  const gp = L.d3.geoPath(pr.clipExtent([[-200, -200], [W + 200, H + 200]]));
  const others = L.allCountries.filter((c) => c.properties.name !== st.ne).map((c) => gp(c) || '').join('');
  const feature = L.stateFeature(key);
  return `<rect x="-200" y="-200" width="${W + 400}" height="${H + 400}" fill="#a9d2ee"/>` +
    `<path d="${others}" fill="#ece6d8" stroke="#b3ab9b" stroke-width="0.4"/>` +
    `<path d="${gp(feature)}" fill="${highlight}" stroke="#7a2a2a" stroke-width="0.8" stroke-linejoin="round"/>`;
}

// The still parts of each scene are built once; `t` (0..1 through the scene)
// only moves or zooms them.
function sceneBuilders(key) {
  const st = L.STATES[key];
  const feature = L.stateFeature(key);
  const [capName, capLon, capLat] = st.cities.find((c) => c[3]);
  const landmark = LANDMARKS[key];

  const flag = L.flagImage(st.flag, 0, 0, W, H);
  const wide = L.d3.geoAzimuthalEqualArea().rotate([-10, -52]).fitExtent([[2, 2], [W - 2, H - 14]], EUROPE);
  const europe = mapLayer(key, wide, '#e4473c');
  const [ex, ey] = wide(L.d3.geoCentroid(feature));
  const close = frame(feature);
  const country = mapLayer(key, close, st.colour);
  const [cx, cy] = close([capLon, capLat]);
  // The capital's name beside its dot, on the side where it fits whole;
  // otherwise centred above (or below) it, kept inside the picture.
  const labelW = L.textWidth(capName, 8, true);
  const label = cx + 4 + labelW <= W - 1 ? { x: cx + 4, y: cy - 3, anchor: 'start' }
    : cx - 4 - labelW >= 1 ? { x: cx - 4, y: cy - 3, anchor: 'end' }
      : { x: Math.min(Math.max(cx, labelW / 2 + 1), W - labelW / 2 - 1), y: cy > 16 ? cy - 5 : cy + 11, anchor: 'middle' };
  const sky = `<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7fb6e8"/><stop offset="1" stop-color="#d8ecfa"/></linearGradient></defs>` +
    `<rect width="${W}" height="${H}" fill="url(#sky)"/><circle cx="82" cy="12" r="6" fill="#fff2a8"/>` +
    `<rect y="58" width="${W}" height="${H - 58}" fill="#9cc47a"/>`;
  const art = landmark.draw();

  return {
    flag: (t) => {
      const z = 1 + 0.08 * t;
      return `<g transform="translate(${f1(W / 2)} ${f1(H / 2)}) scale(${z.toFixed(3)}) translate(${-W / 2} ${-H / 2})">${flag}</g>` + caption(key, 11);
    },
    europe: (t) => {
      // Zooms in towards the state, ringed so that the smallest is found.
      // and brought to the middle of the picture.
      const e = ease(t), z = 1 + 0.5 * e;
      const mx = ex + (W / 2 - ex) * e, my = ey + ((H - 14) / 2 - ey) * e;
      return `<g transform="translate(${f1(mx)} ${f1(my)}) scale(${z.toFixed(3)}) translate(${f1(-ex)} ${f1(-ey)})">${europe}` +
        `<circle cx="${f1(ex)}" cy="${f1(ey)}" r="${f1(Math.max(5, 9 - 4 * ease(t)))}" fill="none" stroke="#d0202a" stroke-width="1.2"/></g>` +
        caption('en Europe');
    },
    capital: (t) => {
      const pulse = 1.6 + 1.2 * Math.abs(Math.sin(t * Math.PI * 3));
      return country + `<circle cx="${f1(cx)}" cy="${f1(cy)}" r="${pulse.toFixed(2)}" fill="#d0202a" stroke="#ffffff" stroke-width="0.8"/>` +
        L.text(label.x, label.y, capName, { size: 8, bold: true, anchor: label.anchor, fill: '#1a1a1a', haloWidth: 2 }) +
        caption(`Capitale : ${capName}`);
    },
    landmark: (t) => {
      const z = 1.06 - 0.06 * ease(t);
      return `<g transform="translate(48 60) scale(${z.toFixed(3)}) translate(-48 -60)">${sky}${art}</g>` + caption(landmark.name);
    },
  };
}

function render(svgBody) {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">${svgBody}</svg>`;
  const r = new Resvg(svg, { fitTo: { mode: 'original' }, font: { loadSystemFonts: false, defaultFontFamily: 'DejaVu Sans', fontFiles: FONTS } });
  return r.render().asPng();
}

function clip(key, dir) {
  const b = sceneBuilders(key);
  const total = SCENES.reduce((s, sc) => s + sc.len, 0) - FADE * (SCENES.length - 1);
  const frames = Math.round(total * FPS);
  let start = 0;
  const spans = SCENES.map((sc) => { const s = { ...sc, start }; start += sc.len - FADE; return s; });
  for (let i = 0; i < frames; i++) {
    const time = i / FPS;
    let body = '';
    for (const sp of spans) {
      if (time < sp.start || time >= sp.start + sp.len) continue;
      const t = (time - sp.start) / sp.len;
      const fadeIn = sp.start === 0 ? 1 : Math.min(1, (time - sp.start) / FADE);
      body += fadeIn >= 1 ? b[sp.kind](t) : `<g opacity="${ease(fadeIn).toFixed(3)}">${b[sp.kind](t)}</g>`;
    }
    fs.writeFileSync(path.join(dir, `f${String(i).padStart(4, '0')}.png`), render(body));
  }
  return frames;
}

function encode(dir, file) {
  execFileSync('ffmpeg', ['-hide_banner', '-loglevel', 'error', '-y', '-threads', '1', '-framerate', String(FPS),
    '-i', path.join(dir, 'f%04d.png'), '-an', '-c:v', 'mpeg4', '-q:v', '2', '-g', String(2 * FPS), '-pix_fmt', 'yuv420p',
    '-threads', '1', '-map_metadata', '-1', '-fflags', '+bitexact', '-flags:v', '+bitexact', file]);
}

const wanted = process.argv.slice(2);
const keys = wanted.length ? KEYS.filter((k) => wanted.includes(k) || wanted.includes(SHEET_NAME[k])) : KEYS;
const outDir = process.env.CLIPS_OUT || OUT;
fs.mkdirSync(outDir, { recursive: true });
for (const key of keys) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'clip-'));
  const n = clip(key, dir);
  const file = path.join(outDir, `${SHEET_NAME[key] || key}.avi`);
  encode(dir, file);
  if (process.env.CLIPS_PNG) for (const i of [5, 50, 85, 120]) fs.copyFileSync(path.join(dir, `f${String(i).padStart(4, '0')}.png`), path.join(process.env.CLIPS_PNG, `${SHEET_NAME[key] || key}-${i}.png`));
  fs.rmSync(dir, { recursive: true });
  console.log('wrote', path.relative(L.ROOT, file), `(${n} pictures, ${fs.statSync(file).size} bytes)`);
}
