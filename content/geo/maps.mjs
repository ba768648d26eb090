// SPDX-License-Identifier: GPL-2.0-or-later
// The pictures and hot-spot maps themselves: the maps of Europe, the
// single-state maps and the .hsp files, built from the machinery in lib.mjs.
import fs from 'node:fs';
import path from 'node:path';
import * as L from './lib.mjs';
import { RELIEF_BANDS } from './lib.mjs';

const { d3, topojson, W, H, text, f1, esc, STATES } = L;
const topo = JSON.parse(fs.readFileSync(path.join(L.HERE, 'node_modules/world-atlas/countries-10m.json')));

export const SEA = '#a9d2ee', SEA_LINE = '#4f86b8', RIVER = '#3b7bc4', LAKE = '#8cc3ea';
export const MUTED = '#e9e4d8', MUTED_BORDER = '#b3ab9b', MEMBER_BORDER = '#7a2a2a';
const PANEL = '#fbf7ea';
const MEMBERS_NE = new Set(Object.values(STATES).map((s) => s.ne).concat(['Åland']));

// Lambert azimuthal equal-area centred on 10° E, 52° N (the usual European
// grid), fitted so that the fifteen states fill the left part of the picture.
function europeProjection() {
  const fc = { type: 'FeatureCollection', features: L.ORDER_PHYSIQUE.map((k) => L.stateFeature(k)) };
  const p = d3.geoAzimuthalEqualArea().rotate([-10, -52]).fitExtent([[4, 6], [440, 474]], fc);
  const [tx, ty] = p.translate();
  return p.translate([tx + 16, ty]);
}

function clipped(projection) {
  // A copy that clips to the picture, for drawing; hot spots use the unclipped one.
  return d3.geoPath(projection.clipAngle(90).clipExtent([[-20, -20], [W + 20, H + 20]]));
}

let riversCache = {}, lakesCache = {};
export function riverLines(res, levels) {
  const k = res + levels.join('');
  return (riversCache[k] ||= { type: 'MultiLineString', coordinates: L.rivers(res, levels) });
}
export function lakeShapes(res, minArea) {
  const k = res + minArea;
  return (lakesCache[k] ||= L.lakeFeature(L.lakes(res, minArea)));
}

const borders = topojson.mesh(topo, topo.objects.countries, (a, b) => a !== b);
const memberBorders = topojson.mesh(topo, topo.objects.countries,
  (a, b) => a !== b && (MEMBERS_NE.has(a.properties.name) || MEMBERS_NE.has(b.properties.name)));
const coast = topojson.mesh(topo, topo.objects.countries, (a, b) => a === b);
const graticule = d3.geoGraticule().step([10, 10])();

function place(projection, lon, lat) { return projection([lon, lat]); }

// ------------------------------------------------------------ maps of Europe
function europeBase(projection, kind) {
  const gp = clipped(projection);
  const land = L.allCountries.map((c) => gp(c) || '').join('');
  let s = `<rect width="${W}" height="${H}" fill="${SEA}"/>`;
  s += `<path d="${gp(graticule)}" fill="none" stroke="#7fb1da" stroke-width="0.5"/>`;
  if (kind === 'physique') {
    s += `<clipPath id="land"><path d="${land}"/></clipPath>`;
    s += `<image width="${W}" height="${H}" href="${L.reliefImage(projection)}" clip-path="url(#land)"/>`;
    const others = L.allCountries.filter((c) => !MEMBERS_NE.has(c.properties.name));
    s += `<path d="${others.map((c) => gp(c) || '').join('')}" fill="#f3f0ea" fill-opacity="0.55"/>`;
    s += `<path d="${gp(lakeShapes('i', 300))}" fill="${LAKE}" stroke="${SEA_LINE}" stroke-width="0.4"/>`;
    s += `<path d="${gp(riverLines('i', [1, 2]))}" fill="none" stroke="${RIVER}" stroke-width="0.8" stroke-linejoin="round"/>`;
  } else {
    for (const c of L.allCountries) {
      if (MEMBERS_NE.has(c.properties.name)) continue;
      s += `<path d="${gp(c) || ''}" fill="${MUTED}"/>`;
    }
    for (const key of L.ORDER_POLITIQUE) s += `<path d="${gp(L.stateFeature(key))}" fill="${STATES[key].colour}"/>`;
    s += `<path d="${gp(lakeShapes('i', 1500))}" fill="${LAKE}" stroke="${SEA_LINE}" stroke-width="0.4"/>`;
  }
  s += `<path d="${gp(borders)}" fill="none" stroke="${MUTED_BORDER}" stroke-width="0.6"/>`;
  s += `<path d="${gp(coast)}" fill="none" stroke="${SEA_LINE}" stroke-width="0.6"/>`;
  s += `<path d="${gp(memberBorders)}" fill="none" stroke="${MEMBER_BORDER}" stroke-width="${kind === 'physique' ? 1.0 : 0.8}"/>`;
  return s;
}

function seaLabels(projection, inFrame) {
  let s = '';
  for (const [t, lon, lat, angle, size, local] of L.SEAS) {
    if (local === 'local') continue;
    const p = place(projection, lon, lat);
    if (!p || !inFrame(p, L.textWidth(t, size))) continue;
    s += text(p[0], p[1], t, { size, italic: true, fill: '#1f5a93', angle, halo: '#cfe6f7', haloWidth: 2, haloOpacity: 0.7 });
  }
  return s;
}

function luxembourgDisc(projection) {
  const c = d3.geoPath(projection).centroid(L.stateFeature('Luxembourg'));
  return { cx: c[0], cy: c[1], r: 7.5 };
}

function panel(title, subtitle) {
  let s = `<rect x="448" y="0" width="${W - 448}" height="${H}" fill="${PANEL}"/>`;
  s += `<line x1="448" y1="0" x2="448" y2="${H}" stroke="#8c7b55" stroke-width="1.5"/>`;
  s += text(544, 34, title[0], { size: 19, bold: true, fill: '#1d3f73', halo: false });
  if (title[1]) s += text(544, 56, title[1], { size: 19, bold: true, fill: '#1d3f73', halo: false });
  if (subtitle) s += text(544, title[1] ? 76 : 54, subtitle, { size: 10, italic: true, fill: '#444', halo: false });
  // The return button sits in the bottom right corner.
  return s;
}

function europePhysique() {
  const pr = europeProjection();
  const inFrame = (p, w) => p[0] - w / 2 > 2 && p[0] + w / 2 < 446 && p[1] > 10 && p[1] < H - 4;
  let s = europeBase(pr, 'physique');
  s += seaLabels(pr, inFrame);
  for (const [t, lon, lat, angle] of L.RANGE_LABELS_EUROPE) {
    const p = place(pr, lon, lat);
    s += text(p[0], p[1], t.toUpperCase(), { size: 8, bold: true, fill: '#5a2d0c', angle, spacing: 0.8, halo: '#f5e9c8', haloWidth: 2 });
  }
  const d = luxembourgDisc(pr);
  s += `<circle cx="${f1(d.cx)}" cy="${f1(d.cy)}" r="${d.r}" fill="#ffffff" fill-opacity="0.25" stroke="${MEMBER_BORDER}" stroke-width="1"/>`;
  s += panel(['L\'Europe', 'physique'], 'Les quinze États de l\'Union');
  // Legend: relief bands, water, member states.
  let y = 104;
  s += text(462, y, 'Altitudes', { size: 11, bold: true, anchor: 'start', halo: false });
  y += 8;
  for (let k = RELIEF_BANDS.length - 1; k >= 0; k--) {
    s += `<rect x="462" y="${y}" width="22" height="14" fill="${RELIEF_BANDS[k][1]}" stroke="#555" stroke-width="0.5"/>`;
    s += text(490, y + 11, RELIEF_BANDS[k][2], { size: 10, anchor: 'start', halo: false });
    y += 18;
  }
  y += 10;
  s += `<rect x="462" y="${y}" width="22" height="14" fill="${SEA}" stroke="#555" stroke-width="0.5"/>`;
  s += text(490, y + 11, 'Mers et lacs', { size: 10, anchor: 'start', halo: false });
  y += 22;
  s += `<line x1="462" y1="${y + 7}" x2="484" y2="${y + 7}" stroke="${RIVER}" stroke-width="1.5"/>`;
  s += text(490, y + 11, 'Fleuves', { size: 10, anchor: 'start', halo: false });
  y += 22;
  s += `<line x1="462" y1="${y + 7}" x2="484" y2="${y + 7}" stroke="${MEMBER_BORDER}" stroke-width="1.5"/>`;
  s += text(490, y + 5, 'Frontière d\'un État', { size: 10, anchor: 'start', halo: false });
  s += text(490, y + 17, 'de l\'Union', { size: 10, anchor: 'start', halo: false });
  y += 30;
  s += `<rect x="462" y="${y}" width="22" height="14" fill="#b2cda9" stroke="#555" stroke-width="0.5"/>`;
  s += text(490, y + 11, 'Pays hors de l\'Union', { size: 10, anchor: 'start', halo: false });
  y += 30;
  s += text(544, y, 'Clique sur un pays', { size: 10, italic: true, fill: '#1d3f73', halo: false });
  s += text(544, y + 14, 'de l\'Union pour voir', { size: 10, italic: true, fill: '#1d3f73', halo: false });
  s += text(544, y + 28, 'sa carte.', { size: 10, italic: true, fill: '#1d3f73', halo: false });
  return { svg: L.svgDoc(s), projection: pr };
}

// French names of the countries written on the maps (members and neighbours).
export const FRENCH = {
  France: 'France', Luxembourg: 'Luxembourg', Ireland: 'Irlande', 'United Kingdom': 'Royaume-Uni',
  Netherlands: 'Pays-Bas', Denmark: 'Danemark', Germany: 'Allemagne', Austria: 'Autriche',
  Italy: 'Italie', Greece: 'Grèce', Sweden: 'Suède', Finland: 'Finlande', Spain: 'Espagne',
  Portugal: 'Portugal', Belgium: 'Belgique', Switzerland: 'Suisse', Norway: 'Norvège',
  Poland: 'Pologne', Czechia: 'Rép. tchèque', Slovakia: 'Slovaquie', Hungary: 'Hongrie',
  Slovenia: 'Slovénie', Croatia: 'Croatie', Albania: 'Albanie', Macedonia: 'Macédoine',
  Bulgaria: 'Bulgarie', Turkey: 'Turquie', Russia: 'Russie', Estonia: 'Estonie',
  Latvia: 'Lettonie', Lithuania: 'Lituanie', Belarus: 'Biélorussie', Ukraine: 'Ukraine',
  Romania: 'Roumanie', Morocco: 'Maroc', Algeria: 'Algérie', Tunisia: 'Tunisie',
  'Bosnia and Herz.': 'Bosnie', Andorra: 'Andorre', Iceland: 'Islande', Libya: 'Libye',
  Moldova: 'Moldavie',
};

// ------------------------------------------------------- maps of Europe: political
// Where each capital's name goes: [dx, dy, anchor].
const CAPITAL_LABEL = {
  Paris: [-4, 4, 'end'], Luxembourg: [9, 8, 'start'], Dublin: [4, 4, 'start'],
  Londres: [-4, 5, 'end'], Amsterdam: [0, -6, 'middle'], Copenhague: [4, -3, 'start'],
  Berlin: [4, 3, 'start'], Vienne: [4, 4, 'start'], Rome: [4, 4, 'start'],
  Athènes: [4, 4, 'start'], Stockholm: [4, 4, 'start'], Helsinki: [4, 5, 'start'],
  Madrid: [4, 4, 'start'], Lisbonne: [4, 4, 'start'], Bruxelles: [-3, 10, 'end'],
};
// Centre of each flag on the map of Europe, and where a leader line starts
// for the states too small to hold their flag.
const FLAG_AT = {
  France: [2.3, 46.6], Espagne: [-3.6, 39.0], Portugal: [-8.0, 40.0], 'Royaume-Uni': [-1.7, 53.0],
  Irlande: [-8.0, 53.0], Belgique: [2.6, 51.95, [4.4, 50.75]], 'Pays-Bas': [5.6, 54.35, [5.7, 52.75]],
  Luxembourg: [5.0, 47.95, [6.0, 49.55]], Danemark: [9.25, 56.15],
  Allemagne: [10.2, 50.6], Autriche: [13.6, 47.45], Italie: [10.3, 44.9], Grèce: [22.0, 39.5],
  Suède: [15.0, 62.6], Finlande: [26.2, 63.2],
};

// A few countries outside the Union, named for orientation.
const OTHER_NAMES = [['Norvège', 9.0, 61.2], ['Suisse', 7.9, 46.75], ['Pologne', 19.3, 52.2],
  ['Roumanie', 25.0, 45.9], ['Biélorussie', 27.8, 53.6], ['Ukraine', 31.0, 49.2], ['Russie', 33.0, 57.5],
  ['Turquie', 33.0, 39.2], ['Islande', -18.5, 64.9], ['Maroc', -6.0, 33.0], ['Algérie', 3.0, 34.0],
  ['Hongrie', 19.2, 47.1]];

function capitalOf(key) { return STATES[key].cities.find((c) => c[3]); }

function europePolitique(withFlags) {
  const pr = europeProjection();
  const inFrame = (p, w) => p[0] - w / 2 > 2 && p[0] + w / 2 < 446 && p[1] > 10 && p[1] < H - 4;
  let s = europeBase(pr, 'politique');
  s += seaLabels(pr, inFrame);
  for (const [t, lon, lat] of OTHER_NAMES) {
    const p = pr([lon, lat]);
    if (inFrame(p, L.textWidth(t, 8))) s += text(p[0], p[1], t, { size: 8, italic: true, fill: '#6b6354', haloWidth: 1.8, haloOpacity: 0.6 });
  }
  const d = luxembourgDisc(pr);
  s += `<circle cx="${f1(d.cx)}" cy="${f1(d.cy)}" r="${d.r}" fill="${STATES.Luxembourg.colour}" fill-opacity="0.55" stroke="${MEMBER_BORDER}" stroke-width="0.9"/>`;
  s += `<path d="${clipped(pr)(L.stateFeature('Luxembourg'))}" fill="${STATES.Luxembourg.colour}" stroke="${MEMBER_BORDER}" stroke-width="0.6"/>`;
  if (withFlags) {
    for (const key of L.ORDER_POLITIQUE) {
      const [lon, lat, from] = FLAG_AT[key];
      const p = pr([lon, lat]);
      if (from) {
        // A small state's flag stands beside it, joined by a leader line.
        const q = pr(from);
        s += `<line x1="${f1(q[0])}" y1="${f1(q[1])}" x2="${f1(p[0])}" y2="${f1(p[1])}" stroke="#222" stroke-width="0.9"/>`;
        s += `<circle cx="${f1(q[0])}" cy="${f1(q[1])}" r="1.4" fill="#222"/>`;
        s += `<rect x="${f1(p[0] - 10)}" y="${f1(p[1] - 8)}" width="20" height="16" rx="2" fill="#fff" stroke="#222" stroke-width="0.6"/>`;
        s += L.flagImage(STATES[key].flag, p[0] - 8, p[1] - 6, 16, 12);
      } else {
        s += L.flagImage(STATES[key].flag, p[0] - 10, p[1] - 7.5, 20, 15);
      }
    }
  }
  for (const key of L.ORDER_POLITIQUE) {
    const [name, lon, lat] = capitalOf(key);
    const p = pr([lon, lat]);
    const [dx, dy, anchor] = CAPITAL_LABEL[name];
    s += `<circle cx="${f1(p[0])}" cy="${f1(p[1])}" r="2.3" fill="#c0152f" stroke="#fff" stroke-width="0.9"/>`;
    s += text(p[0] + dx, p[1] + dy, name, { size: 9, bold: true, anchor, fill: '#1a1a1a', haloWidth: 2.6 });
  }
  s += panel(['L\'Europe', 'politique'], withFlags ? 'Les quinze États et leurs drapeaux' : 'Les quinze États de l\'Union');
  let y = 92;
  const keys = Object.keys(STATES).sort((a, b) => a.localeCompare(b, 'fr'));
  for (const key of keys) {
    s += `<rect x="460" y="${y}" width="14" height="12" fill="${STATES[key].colour}" stroke="#555" stroke-width="0.5"/>`;
    if (withFlags) s += L.flagImage(STATES[key].flag, 480, y, 16, 12);
    s += text(withFlags ? 502 : 482, y + 10, key, { size: 10, anchor: 'start', halo: false });
    y += 17;
  }
  y += 8;
  s += `<rect x="460" y="${y}" width="14" height="12" fill="${MUTED}" stroke="#555" stroke-width="0.5"/>`;
  s += text(482, y + 10, 'Pays hors de l\'Union', { size: 10, anchor: 'start', halo: false });
  y += 19;
  s += `<circle cx="467" cy="${y + 6}" r="2.6" fill="#c0152f" stroke="#fff" stroke-width="0.9"/>`;
  s += text(482, y + 10, 'Capitale', { size: 10, anchor: 'start', halo: false });
  return { svg: L.svgDoc(s), projection: pr };
}

// ------------------------------------------------------------------ hot spots
function simplifyDP(pts, tol) {
  if (pts.length <= 2) return pts.slice();
  const keep = new Uint8Array(pts.length);
  keep[0] = keep[pts.length - 1] = 1;
  const stack = [[0, pts.length - 1]];
  while (stack.length) {
    const [a, b] = stack.pop();
    const [ax, ay] = pts[a], [bx, by] = pts[b];
    const dx = bx - ax, dy = by - ay, len = Math.hypot(dx, dy);
    let best = -1, bestD = tol;
    for (let k = a + 1; k < b; k++) {
      const [px, py] = pts[k];
      const d = len > 0 ? Math.abs(dx * (ay - py) - dy * (ax - px)) / len : Math.hypot(px - ax, py - ay);
      if (d > bestD) { bestD = d; best = k; }
    }
    if (best >= 0) { keep[best] = 1; stack.push([a, best], [best, b]); }
  }
  return pts.filter((_, k) => keep[k]);
}

function ringArea(r) {
  let a = 0;
  for (let k = 0; k < r.length; k++) { const p = r[k], q = r[(k + 1) % r.length]; a += p[0] * q[1] - q[0] * p[1]; }
  return a / 2;
}

function cleanRing(r) {
  const out = [];
  for (const p of r) {
    const q = [Math.round(p[0] * 10) / 10, Math.round(p[1] * 10) / 10];
    const last = out[out.length - 1];
    if (!last || last[0] !== q[0] || last[1] !== q[1]) out.push(q);
  }
  while (out.length > 1 && out[0][0] === out[out.length - 1][0] && out[0][1] === out[out.length - 1][1]) out.pop();
  return out;
}

function discRing(d, n = 28) {
  const r = [];
  for (let k = 0; k < n; k++) { const t = (2 * Math.PI * k) / n; r.push([d.cx + d.r * Math.cos(t), d.cy + d.r * Math.sin(t)]); }
  r.push(r[0]);
  return r;
}

// The hot spots of one map of Europe in picture pixels: each state's outer
// rings from the shared simplified borders, islands too small to click left
// out, and Luxembourg's enlarged disc taken from its neighbours.
function hotSpotPolygons(order) {
  const pr = europeProjection();
  const simp = L.arcsDeg.map((a) => simplifyDP(a.map((p) => pr(p)), 0.5));
  const spots = {};
  for (const key of order) {
    const rings = [];
    for (const poly of L.statePolygonsArcs(key)) {
      const r = cleanRing(L.ringFromArcs(poly[0], simp));
      if (r.length >= 3 && Math.abs(ringArea(r)) >= 3) rings.push(r);
    }
    spots[key] = rings;
  }
  // Discs that belong to one state whatever the borders say: Luxembourg's
  // enlarged disc, and each capital's dot, which may sit on a coast that the
  // simplified outline has moved by a fraction of a pixel.
  const discs = {};
  for (const key of order) {
    const [, lon, lat] = capitalOf(key);
    const c = pr([lon, lat]);
    discs[key] = [discRing({ cx: c[0], cy: c[1], r: 2.5 }, 12)];
  }
  discs.Luxembourg.push(discRing(luxembourgDisc(pr)));
  const close = (r) => [...r, r[0]];
  const asMulti = (rings) => rings.map((r) => [close(r)]);
  const near = (a, b) => a[0] <= b[2] + 1 && b[0] <= a[2] + 1 && a[1] <= b[3] + 1 && b[1] <= a[3] + 1;
  for (const key of order) {
    const box = bbox(spots[key]);
    const own = discs[key].map((d) => [d]);
    const foreign = order.filter((k) => k !== key).flatMap((k) => discs[k]).filter((d) => near(bbox([d]), box)).map((d) => [d]);
    let mp = L.polygonClipping.union(asMulti(spots[key]), ...own);
    if (foreign.length) mp = L.polygonClipping.difference(mp, ...foreign);
    spots[key] = flatten(mp);
  }
  return { spots, projection: pr };
}
function bbox(rings) {
  const xs = rings.flat().map((p) => p[0]), ys = rings.flat().map((p) => p[1]);
  return [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)];
}
function flatten(multi) {
  return multi.map((poly) => {
    // Simplification can pinch a ring into a small loop that clipping reports
    // as a hole; it is no real hole (no member state has one), so it goes.
    for (const h of poly.slice(1)) if (Math.abs(ringArea(h)) > 8) throw new Error(`a hot spot would have a hole: ${JSON.stringify(h)}`);
    return cleanRing(poly[0]);
  }).filter((r) => r.length >= 3);
}

function writeHotSpots(kind, order, title) {
  const layer = L.LAYERS[kind];
  const { spots, projection } = hotSpotPolygons(order);
  const fmt = (v) => (Math.round(v * 10) / 10).toString();
  let out = `# Hot spots of ${title}: the fifteen member states, numbered as the map screen expects.\n`;
  out += layer.originX === 0 ? '# The layer starts at window x 0: its coordinates are the picture\'s.\n'
    : `# The layer starts at window x ${layer.originX}: its x is the picture's x + ${-layer.originX}.\n`;
  out += '# Generated by content/geo/generate.mjs from Natural Earth borders; do not edit by hand.\n';
  out += `hotspots 1\nsize ${layer.width} ${layer.height}\n`;
  let caps = `# index name x y: each member state's capital in the layer's coordinates (content/geo/generate.mjs)\n`;
  order.forEach((key, i) => {
    out += `spot ${i} ${key}\n`;
    let n = 0;
    for (const r of spots[key]) {
      for (const [x, y] of r) {
        if (x - layer.originX < 0 || x - layer.originX >= layer.width || y < 0 || y >= layer.height) throw new Error(`${key} outside the ${kind} layer`);
      }
      out += 'poly ' + r.map(([x, y]) => `${fmt(x - layer.originX)},${fmt(y)}`).join(' ') + '\n';
      n += r.length;
    }
    const [name, lon, lat] = capitalOf(key);
    const c = projection([lon, lat]);
    caps += `${i} ${name} ${fmt(c[0] - layer.originX)} ${fmt(c[1])}\n`;
    console.log(`  ${kind} ${i} ${key}: ${spots[key].length} polygons, ${n} points`);
  });
  const file = path.join(L.DATA, 'Hspot', `hs${kind}.hsp`);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, out);
  fs.writeFileSync(path.join(L.HERE, `capitals-${kind}.txt`), caps);
  console.log('wrote', path.relative(L.ROOT, file));
}

export async function generateAll(args) {
  const png = process.env.GEO_PNG;
  if (png) fs.mkdirSync(png, { recursive: true });
  const only = args[0];
  if (!only || only === 'europe') {
    L.writeGifs(path.join(L.DATA, 'physique', 'Europe physique.gif'), () => europePhysique().svg);
    L.writeGifs(path.join(L.DATA, 'Politique', 'Europe politique.gif'), () => europePolitique(false).svg);
    L.writeGifs(path.join(L.DATA, 'Politique', 'Europe Drapeaux.gif'), () => europePolitique(true).svg);
  }
  if (!only || only === 'hsp') {
    writeHotSpots('physique', L.ORDER_PHYSIQUE, 'the physical map of Europe');
    writeHotSpots('politique', L.ORDER_POLITIQUE, 'the political map of Europe');
  }
  if (!only || only === 'states' || STATES[only]) {
    const { stateMap } = await import('./states.mjs');
    for (const key of Object.keys(STATES)) {
      if (STATES[only] && key !== only) continue;
      for (const kind of ['physique', 'politique']) {
        const folder = kind === 'physique' ? 'physique' : 'Politique';
        L.writeGifs(path.join(L.DATA, folder, `${key} ${kind}.gif`), () => stateMap(key, kind));
      }
    }
  }
}
