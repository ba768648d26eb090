// SPDX-License-Identifier: GPL-2.0-or-later
// Shared machinery of the geography generator: geometry, relief, rivers and
// lakes, SVG drawing helpers and the GIF writer.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import * as d3 from 'd3-geo';
import * as topojson from 'topojson-client';
import { Resvg } from '@resvg/resvg-js';
import gifenc from 'gifenc';
const { GIFEncoder, quantize, applyPalette } = gifenc;
import polygonClipping from 'polygon-clipping';
import { STATES, ORDER_PHYSIQUE, ORDER_POLITIQUE, RELIEF, RANGE_LABELS_EUROPE, SEAS, RIVER_LABELS, EXTRA_RIVERS } from './data.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const ROOT = path.resolve(HERE, '..', '..');
const DATA = path.join(ROOT, 'data');
const W = 640, H = 480;
const FONT_DIR = '/usr/share/fonts/truetype/dejavu';

// Hot-spot layers of the two map screens, in window pixels: the physical one
// starts at x 0 and is 444 wide, the political one starts at x -1 and is 499 wide.
const LAYERS = {
  physique: { originX: 0, width: 444, height: 480 },
  politique: { originX: -1, width: 499, height: 480 },
};
// The states must lie left of this picture column on both maps of Europe.
const MAP_RIGHT = 440;

// ---------------------------------------------------------------- geometry
const topo = JSON.parse(fs.readFileSync(path.join(HERE, 'node_modules/world-atlas/countries-10m.json')));
const countryGeoms = topo.objects.countries.geometries;
// Countries within reach of the maps; the far ones are left out, as some tiny
// rings of the layer wind the wrong way and would cover the whole picture.
const allCountries = topojson.feature(topo, topo.objects.countries).features.filter((c) => {
  const [[x0, y0], [x1, y1]] = d3.geoBounds(c);
  return x1 > -40 && x0 < 70 && y1 > 20 && y0 < 85 && d3.geoArea(c) < 2 * Math.PI;
});
const landFeature = topojson.merge(topo, countryGeoms);

// Arc coordinates in degrees, decoded once; hot spots are built from these
// arcs so that neighbouring states share exactly the same simplified border.
const arcsDeg = (() => {
  const [kx, ky] = topo.transform.scale, [tx, ty] = topo.transform.translate;
  return topo.arcs.map((arc) => {
    let x = 0, y = 0;
    return arc.map(([a, b]) => { x += a; y += b; return [x * kx + tx, y * ky + ty]; });
  });
})();

function geometryOf(neName) {
  const g = countryGeoms.find((c) => c.properties.name === neName);
  if (!g) throw new Error(`no country ${neName}`);
  return g;
}

// Polygons (as lists of rings of arc indexes) of a state on a map of Europe.
function statePolygonsArcs(key) {
  const st = STATES[key];
  const geoms = [geometryOf(st.ne), ...(st.extra || []).map(geometryOf)];
  const polys = [];
  for (const g of geoms) {
    const list = g.type === 'Polygon' ? [g.arcs] : g.arcs;
    for (const rings of list) {
      const outer = ringFromArcs(rings[0], arcsDeg);
      const [lon, lat] = meanPoint(outer);
      if (!st.keep || st.keep(lon, lat)) polys.push(rings);
    }
  }
  return polys;
}

function ringFromArcs(ring, arcPts) {
  const out = [];
  for (const idx of ring) {
    const pts = idx >= 0 ? arcPts[idx] : arcPts[~idx].slice().reverse();
    for (let i = out.length ? 1 : 0; i < pts.length; i++) out.push(pts[i]);
  }
  return out;
}

function meanPoint(ring) {
  let x = 0, y = 0;
  for (const p of ring) { x += p[0]; y += p[1]; }
  return [x / ring.length, y / ring.length];
}

function stateFeature(key) {
  return {
    type: 'Feature', properties: { key },
    geometry: { type: 'MultiPolygon', coordinates: statePolygonsArcs(key).map((rings) => rings.map((r) => ringFromArcs(r, arcsDeg))) },
  };
}

// --------------------------------------------------- physical data from GMT
// Rivers and lakes come from the GSHHG/WDBII shorelines and rivers shipped
// with GMT; `gmt coast -M` dumps them as text.
function gmt(args) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'geo-gmt-'));
  try {
    return execFileSync('gmt', args, { cwd: dir, env: { ...process.env, GMT_USERDIR: dir }, maxBuffer: 1 << 28 }).toString();
  } finally { fs.rmSync(dir, { recursive: true, force: true }); }
}

function parseSegments(text) {
  const segs = [];
  let cur = null;
  for (const line of text.split('\n')) {
    if (line.startsWith('>')) { cur = []; segs.push(cur); continue; }
    const t = line.trim().split(/\s+/);
    if (t.length >= 2 && cur) cur.push([+t[0], +t[1]]);
  }
  return segs.filter((s) => s.length >= 2);
}

function rivers(resolution, levels) {
  const args = ['coast', '-R-25/60/28/75', `-D${resolution}`, '-M'];
  for (const l of levels) args.push(`-I${l}`);
  return parseSegments(gmt(args));
}

// Lake outlines come cut at the bins of the shoreline database; pieces that
// end where another begins are joined back into rings.
function lakes(resolution, minArea) {
  const segs = parseSegments(gmt(['coast', '-R-25/60/28/75', `-D${resolution}`, '-W', `-A${minArea}/2/2`, '-M']));
  const eq = (a, b) => Math.abs(a[0] - b[0]) < 1e-6 && Math.abs(a[1] - b[1]) < 1e-6;
  const open = [], rings = [];
  for (const s of segs) (eq(s[0], s[s.length - 1]) ? rings : open).push(s);
  while (open.length) {
    let ring = open.shift();
    for (let guard = 0; guard < 1000 && !eq(ring[0], ring[ring.length - 1]); guard++) {
      const end = ring[ring.length - 1];
      let best = -1, bestD = Infinity;
      open.forEach((s, i) => {
        const d = Math.hypot(s[0][0] - end[0], s[0][1] - end[1]);
        if (d < bestD) { bestD = d; best = i; }
      });
      if (best < 0 || bestD > 0.6) break;
      ring = ring.concat(open.splice(best, 1)[0]);
    }
    rings.push(ring);
  }
  return rings.filter((r) => r.length >= 4).map((r) => (eq(r[0], r[r.length - 1]) ? r : [...r, r[0]]));
}

// Rings from GMT run either way round; d3 wants spherical polygons clockwise
// (small ones), so each is turned to enclose the smaller area.
function lakeFeature(rings) {
  const polys = rings.map((r) => {
    const f = { type: 'Polygon', coordinates: [r] };
    return d3.geoArea(f) > 2 * Math.PI ? [r.slice().reverse()] : [r];
  });
  return { type: 'Feature', geometry: { type: 'MultiPolygon', coordinates: polys } };
}

// ------------------------------------------------------------- relief model
function hash2(i, j, seed) {
  let h = (i * 374761393 + j * 668265263 + seed * 2147483647) | 0;
  h = Math.imul(h ^ (h >>> 13), 1274126177);
  h ^= h >>> 16;
  return (h >>> 0) / 4294967295;
}
function valueNoise(x, y, seed) {
  const i = Math.floor(x), j = Math.floor(y), fx = x - i, fy = y - j;
  const sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const a = hash2(i, j, seed), b = hash2(i + 1, j, seed), c = hash2(i, j + 1, seed), d = hash2(i + 1, j + 1, seed);
  return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}
// Fractal noise in [0, 1) over kilometres, for the texture of the uplands.
function fbm(xkm, ykm) {
  let v = 0, amp = 0.5, f = 1 / 160, tot = 0;
  for (let o = 0; o < 5; o++) { v += amp * valueNoise(xkm * f, ykm * f, o + 1); tot += amp; amp *= 0.5; f *= 2.6; }
  return v / tot;
}

const KM_PER_DEG = 111.2;
const reliefSegs = RELIEF.map((r) => {
  const pts = r.pts;
  const lat0 = pts.reduce((s, p) => s + p[1], 0) / pts.length;
  const lons = pts.map((p) => p[0]), lats = pts.map((p) => p[1]);
  const pad = (3 * r.w) / KM_PER_DEG;
  return {
    ...r, lat0,
    bbox: [Math.min(...lons) - pad / Math.cos(lat0 * Math.PI / 180), Math.min(...lats) - pad,
      Math.max(...lons) + pad / Math.cos(lat0 * Math.PI / 180), Math.max(...lats) + pad],
  };
});

export function elevation(lon, lat) {
  const coslat = Math.cos(lat * Math.PI / 180);
  const xkm = lon * KM_PER_DEG * coslat, ykm = lat * KM_PER_DEG;
  const n = fbm(xkm, ykm);
  let e = 20 + 130 * n;
  for (const r of reliefSegs) {
    if (lon < r.bbox[0] || lon > r.bbox[2] || lat < r.bbox[1] || lat > r.bbox[3]) continue;
    let dmin = Infinity;
    for (let k = 0; k + 1 < r.pts.length; k++) {
      const [ax, ay] = r.pts[k], [bx, by] = r.pts[k + 1];
      const px = (lon - ax) * coslat, py = lat - ay, qx = (bx - ax) * coslat, qy = by - ay;
      const len = qx * qx + qy * qy;
      const t = len > 0 ? Math.max(0, Math.min(1, (px * qx + py * qy) / len)) : 0;
      const d = Math.hypot(px - t * qx, py - t * qy) * KM_PER_DEG;
      if (d < dmin) dmin = d;
    }
    const u = dmin / (r.w * (0.8 + 0.4 * n));
    const fall = r.flat ? Math.exp(-(u ** 4)) : Math.exp(-(u * u));
    const v = r.h * fall * (r.flat ? 0.85 + 0.3 * n : 0.55 + 0.7 * n);
    if (v + 60 * n > e) e = v + 60 * n;
  }
  return e;
}

export const RELIEF_BANDS = [
  [0, '#62a35a', '0 – 200 m'], [200, '#a3cc78', '200 – 500 m'], [500, '#ead98c', '500 – 1 000 m'],
  [1000, '#d9aa66', '1 000 – 2 000 m'], [2000, '#b5773f', 'plus de 2 000 m'],
];
const bandRgb = RELIEF_BANDS.map(([, c]) => [1, 3, 5].map((i) => parseInt(c.slice(i, i + 2), 16)));
function bandIndex(e) {
  let k = 0;
  while (k + 1 < RELIEF_BANDS.length && e >= RELIEF_BANDS[k + 1][0]) k++;
  return k;
}

// Paints the relief of the whole picture through the inverse projection, with
// a light shading from the north-west, and returns it as a PNG data URI.
// At zoom 2 (the picture's twin of twice the resolution) it has twice the
// pixels each way.
function reliefImage(projection) {
  const z = ZOOM, W = W1 * z, H = H1 * z;
  const E = new Float32Array(W * H);
  for (let j = 0; j < H; j++) {
    for (let i = 0; i < W; i++) {
      const ll = projection.invert([(i + 0.5) / z, (j + 0.5) / z]);
      E[j * W + i] = ll && isFinite(ll[0]) ? elevation(ll[0], ll[1]) : 0;
    }
  }
  const a = projection.invert([W1 / 2, H1 / 2]), b = projection.invert([W1 / 2 + 10, H1 / 2]);
  const kmPerPx = Math.max(0.05, d3.geoDistance(a, b) * 6371 / 10) / z;
  const rgba = Buffer.alloc(W * H * 4);
  for (let j = 0; j < H; j++) {
    for (let i = 0; i < W; i++) {
      const e = E[j * W + i];
      const el = E[j * W + Math.max(0, i - 1)], er = E[j * W + Math.min(W - 1, i + 1)];
      const eu = E[Math.max(0, j - 1) * W + i], ed = E[Math.min(H - 1, j + 1) * W + i];
      const slope = ((el - er) + (eu - ed)) / (2 * kmPerPx * 1000);
      const s = Math.max(0.78, Math.min(1.18, 1 + 2.2 * Math.tanh(slope * 1.5) * 0.6));
      const c = bandRgb[bandIndex(e)];
      const o = (j * W + i) * 4;
      rgba[o] = Math.min(255, c[0] * s); rgba[o + 1] = Math.min(255, c[1] * s); rgba[o + 2] = Math.min(255, c[2] * s); rgba[o + 3] = 255;
    }
  }
  return 'data:image/png;base64,' + encodePng(rgba, W, H).toString('base64');
}

function encodePng(rgba, w, h) {
  const crcTable = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (buf) => { let c = 0xffffffff; for (const x of buf) c = crcTable[(c ^ x) & 255] ^ (c >>> 8); return (c ^ 0xffffffff) >>> 0; };
  const chunk = (type, data) => {
    const t = Buffer.from(type, 'ascii'), len = Buffer.alloc(4), c = Buffer.alloc(4);
    len.writeUInt32BE(data.length); c.writeUInt32BE(crc(Buffer.concat([t, data])));
    return Buffer.concat([len, t, data, c]);
  };
  const raw = Buffer.alloc((w * 4 + 1) * h);
  for (let y = 0; y < h; y++) { raw[y * (w * 4 + 1)] = 0; rgba.copy(raw, y * (w * 4 + 1) + 1, y * w * 4, (y + 1) * w * 4); }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0); ihdr.writeUInt32BE(h, 4); ihdr[8] = 8; ihdr[9] = 6;
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

// ------------------------------------------------------------ SVG helpers
const esc = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');
const f1 = (v) => (Math.round(v * 10) / 10).toString();

function text(x, y, s, o = {}) {
  const size = o.size || 10, anchor = o.anchor || 'middle', weight = o.bold ? 'bold' : 'normal';
  const style = o.italic ? 'italic' : 'normal', fill = o.fill || '#222', spacing = o.spacing || 0;
  const rot = o.angle ? ` transform="rotate(${o.angle} ${f1(x)} ${f1(y)})"` : '';
  const common = `x="${f1(x)}" y="${f1(y)}" font-family="DejaVu Sans" font-size="${size}" font-weight="${weight}" font-style="${style}" text-anchor="${anchor}" letter-spacing="${spacing}"${rot}`;
  const halo = o.halo === false ? '' : `<text ${common} fill="none" stroke="${o.halo || '#ffffff'}" stroke-width="${o.haloWidth || 2.4}" stroke-linejoin="round" stroke-opacity="${o.haloOpacity ?? 0.85}">${esc(s)}</text>`;
  return `${halo}<text ${common} fill="${fill}">${esc(s)}</text>`;
}

// Width in pixels of a text in DejaVu Sans, measured by the renderer itself.
const widthCache = new Map();
function textWidth(s, size, bold) {
  const k = `${s}|${size}|${bold ? 1 : 0}`;
  if (!widthCache.has(k)) {
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="2000" height="100"><text x="10" y="60" font-family="DejaVu Sans" font-size="${size}" font-weight="${bold ? 'bold' : 'normal'}">${esc(s)}</text></svg>`;
    const r = new Resvg(svg, { font: { loadSystemFonts: false, defaultFontFamily: 'DejaVu Sans', fontFiles: [path.join(FONT_DIR, bold ? 'DejaVuSans-Bold.ttf' : 'DejaVuSans.ttf')] } });
    const b = r.getBBox();
    widthCache.set(k, b ? b.width + 2 : 0);
  }
  return widthCache.get(k);
}

function flagImage(code, x, y, w, h) {
  const svg = fs.readFileSync(path.join(HERE, 'node_modules/flag-icons/flags/4x3', `${code}.svg`));
  return `<image x="${f1(x)}" y="${f1(y)}" width="${w}" height="${h}" preserveAspectRatio="none" href="data:image/svg+xml;base64,${svg.toString('base64')}"/>` +
    `<rect x="${f1(x)}" y="${f1(y)}" width="${w}" height="${h}" fill="none" stroke="#333" stroke-width="0.7"/>`;
}

function svgDoc(body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">${body}</svg>`;
}

// ---------------------------------------------------------------- GIF output
// The resolution the pictures are drawn at: 1, or 2 for the twins
// "<name>@2x.gif" that the program draws on screens of a scale of 1.5 or more.
let ZOOM = 1;
function setZoom(z) { ZOOM = z; }
const W1 = W, H1 = H;

// Writes the picture at the current zoom; at zoom 2 as its twin beside it.
function writeGif(file, svg) {
  const z = ZOOM;
  if (z !== 1) file = file.replace(/\.gif$/, '@2x.gif');
  const r = new Resvg(svg, {
    fitTo: z === 1 ? { mode: 'original' } : { mode: 'zoom', value: z },
    font: { loadSystemFonts: false, defaultFontFamily: 'DejaVu Sans',
      fontFiles: ['DejaVuSans.ttf', 'DejaVuSans-Bold.ttf', 'DejaVuSans-Oblique.ttf', 'DejaVuSans-BoldOblique.ttf'].map((f) => path.join(FONT_DIR, f)) },
  });
  const img = r.render();
  if (img.width !== W * z || img.height !== H * z) throw new Error(`${file}: rendered ${img.width}x${img.height}`);
  const rgba = new Uint8Array(img.pixels);
  const palette = quantize(rgba, 256, { format: 'rgb565' });
  const index = applyPalette(rgba, palette, 'rgb565');
  const gif = GIFEncoder();
  gif.writeFrame(index, W * z, H * z, { palette });
  gif.finish();
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, gif.bytes());
  if (process.env.GEO_PNG) fs.writeFileSync(path.join(process.env.GEO_PNG, path.basename(file).replace(/\.gif$/, '.png')), img.asPng());
  console.log('wrote', path.relative(ROOT, file));
}

// Writes a picture and its twin: make() draws it at the zoom in force.
function writeGifs(file, make) {
  try {
    for (const z of [1, 2]) {
      setZoom(z);
      writeGif(file, make());
    }
  } finally {
    setZoom(1);
  }
}

const RELIEF_NAMED = RELIEF.filter((r) => r.name);

export { RELIEF_NAMED, EXTRA_RIVERS, d3, topojson, allCountries, landFeature, stateFeature, statePolygonsArcs, ringFromArcs, arcsDeg, rivers, lakes, lakeFeature, reliefImage, text, textWidth, flagImage, svgDoc, writeGif, writeGifs, setZoom, esc, f1, polygonClipping, W, H, DATA, HERE, ROOT, LAYERS, MAP_RIGHT, STATES, ORDER_PHYSIQUE, ORDER_POLITIQUE, RANGE_LABELS_EUROPE, SEAS, RIVER_LABELS };

