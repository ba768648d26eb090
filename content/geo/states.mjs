// SPDX-License-Identifier: GPL-2.0-or-later
// The single-state maps: the state centred and large, its neighbours muted,
// its capital and main cities; relief and rivers on the physical map, the
// flag on the political one.
import fs from 'node:fs';
import path from 'node:path';
import * as L from './lib.mjs';
import { RELIEF_BANDS } from './lib.mjs';
import { FRENCH, SEA, SEA_LINE, RIVER, LAKE, MUTED, MUTED_BORDER, MEMBER_BORDER, lakeShapes, riverLines } from './maps.mjs';

const { d3, topojson, W, H, text, f1, STATES } = L;
const topo = JSON.parse(fs.readFileSync(path.join(L.HERE, 'node_modules/world-atlas/countries-10m.json')));
const borders = topojson.mesh(topo, topo.objects.countries, (a, b) => a !== b);
const coast = topojson.mesh(topo, topo.objects.countries, (a, b) => a === b);

const FRAME = [[24, 70], [616, 462]];
const TITLE_BOX = { x: 8, y: 8, w: 0, h: 54 };

function stateProjection(feature) {
  const [[x0, y0], [x1, y1]] = d3.geoBounds(feature);
  return d3.geoAzimuthalEqualArea().rotate([-(x0 + x1) / 2, -(y0 + y1) / 2]).fitExtent(FRAME, feature);
}

function overlaps(a, b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

// Places labels one by one, avoiding those already placed and the boxes of
// the title and legend; a label that finds no free place is dropped.
class Placer {
  constructor(blocked) { this.boxes = blocked.slice(); }
  free(b) {
    if (b.x < 3 || b.y < 3 || b.x + b.w > W - 3 || b.y + b.h > H - 3) return false;
    return !this.boxes.some((o) => overlaps(o, b));
  }
  take(b) { this.boxes.push(b); }
}

// Small squares along a turned label, tighter than its upright box.
function lineBoxes(x, y, w, h, angle) {
  const r = (angle * Math.PI) / 180, n = Math.max(1, Math.ceil(w / h));
  const out = [];
  for (let k = 0; k < n; k++) {
    const d = -w / 2 + (w * (k + 0.5)) / n;
    out.push({ x: x + d * Math.cos(r) - h / 2, y: y + d * Math.sin(r) - h / 2, w: h, h });
  }
  return out;
}

function scaleBar(projection, x, y) {
  const a = projection.invert([W / 2, H / 2]), b = projection.invert([W / 2 + 100, H / 2]);
  const kmPer100 = d3.geoDistance(a, b) * 6371;
  const nice = [5, 10, 20, 25, 50, 100, 200, 250, 500].find((k) => (k / kmPer100) * 100 >= 45) || 500;
  const len = (nice / kmPer100) * 100;
  let s = `<rect x="${f1(x)}" y="${f1(y)}" width="${f1(len / 2)}" height="4" fill="#333"/>`;
  s += `<rect x="${f1(x + len / 2)}" y="${f1(y)}" width="${f1(len / 2)}" height="4" fill="#fff" stroke="#333" stroke-width="0.6"/>`;
  s += text(x, y + 14, '0', { size: 9, halo: false });
  s += text(x + len, y + 14, `${nice} km`, { size: 9, halo: false, anchor: 'start' });
  return { svg: s, width: len + 40 };
}

export function stateMap(key, kind) {
  const st = STATES[key];
  const feature = L.stateFeature(key);
  const pr = stateProjection(feature);
  const inside = (px, py) => {
    const ll = pr.invert([px, py]);
    return ll && d3.geoContains(feature, ll);
  };
  const gp = d3.geoPath(pr.clipAngle(90).clipExtent([[-20, -20], [W + 20, H + 20]]));
  const others = L.allCountries.filter((c) => c.properties.name !== st.ne && !(st.extra || []).includes(c.properties.name));

  // Small states are drawn at a large scale, where the minor rivers matter.
  const detailed = d3.geoDistance(pr.invert([W / 2, H / 2]), pr.invert([W / 2 + 100, H / 2])) * 6371 < 60;
  let s = `<rect width="${W}" height="${H}" fill="${SEA}"/>`;
  if (kind === 'physique') {
    s += `<clipPath id="land"><path d="${L.allCountries.map((c) => gp(c) || '').join('')}"/></clipPath>`;
    s += `<image width="${W}" height="${H}" href="${L.reliefImage(pr)}" clip-path="url(#land)"/>`;
    s += `<path d="${others.map((c) => gp(c) || '').join('')}" fill="#f3f0ea" fill-opacity="0.6"/>`;
    s += `<path d="${gp(lakeShapes('h', 8))}" fill="${LAKE}" stroke="${SEA_LINE}" stroke-width="0.5"/>`;
    s += `<path d="${gp(riverLines('h', detailed ? [1, 2, 3, 4] : [1, 2, 3]))}" fill="none" stroke="${RIVER}" stroke-width="1.1" stroke-linejoin="round" stroke-linecap="round"/>`;
    s += `<path d="${gp({ type: 'MultiLineString', coordinates: L.EXTRA_RIVERS })}" fill="none" stroke="${RIVER}" stroke-width="1.1" stroke-linejoin="round" stroke-linecap="round"/>`;
  } else {
    s += `<path d="${others.map((c) => gp(c) || '').join('')}" fill="${MUTED}"/>`;
    s += `<path d="${gp(feature)}" fill="${st.colour}"/>`;
    s += `<path d="${gp(lakeShapes('h', 8))}" fill="${LAKE}" stroke="${SEA_LINE}" stroke-width="0.5"/>`;
    s += `<path d="${gp(riverLines('h', detailed ? [1, 2, 3, 4] : [1, 2]))}" fill="none" stroke="${RIVER}" stroke-width="0.7" stroke-opacity="0.7" stroke-linejoin="round"/>`;
    s += `<path d="${gp({ type: 'MultiLineString', coordinates: L.EXTRA_RIVERS })}" fill="none" stroke="${RIVER}" stroke-width="0.7" stroke-opacity="0.7" stroke-linejoin="round"/>`;
  }
  s += `<path d="${gp(borders)}" fill="none" stroke="${MUTED_BORDER}" stroke-width="0.8"/>`;
  s += `<path d="${gp(coast)}" fill="none" stroke="${SEA_LINE}" stroke-width="0.7"/>`;
  s += `<path d="${gp(feature)}" fill="none" stroke="${MEMBER_BORDER}" stroke-width="1.6" stroke-linejoin="round"/>`;

  // Title box, top left; the legend goes to the bottom corner the state leaves freest.
  const nameW = L.textWidth(key, 22, true);
  const titleW = Math.max(nameW, 110) + (kind === 'politique' ? 66 : 22);
  const title = { ...TITLE_BOX, w: titleW };
  const legendW = kind === 'physique' ? 150 : 150, legendH = kind === 'physique' ? 118 : 86;
  const corners = [{ x: 8, y: H - legendH - 8 }, { x: W - legendW - 8, y: H - legendH - 8 }, { x: W - legendW - 8, y: 8 }];
  const cover = (b) => {
    let n = 0;
    for (let i = 0; i <= 10; i++) for (let j = 0; j <= 8; j++) if (inside(b.x + (b.w * i) / 10, b.y + (b.h * j) / 8)) n++;
    return n;
  };
  let legend = null, best = Infinity;
  for (const c of corners) {
    const b = { ...c, w: legendW, h: legendH };
    const n = cover(b);
    if (n < best) { best = n; legend = b; }
  }
  const placer = new Placer([title, legend]);

  // Cities: the capital first; each label takes the first free side of its dot.
  let cities = '';
  const dots = st.cities.map(([name, lon, lat, cap]) => ({ name, cap, p: pr([lon, lat]) }));
  for (const d of dots) placer.take({ x: d.p[0] - 3, y: d.p[1] - 3, w: 6, h: 6 });
  dots.sort((a, b) => (b.cap ? 1 : 0) - (a.cap ? 1 : 0));
  for (const d of dots) {
    const size = d.cap ? 13 : 11, w = L.textWidth(d.name, size, d.cap), [x, y] = d.p;
    const cands = [[x + 6, y + size * 0.35, 'start'], [x - 6, y + size * 0.35, 'end'], [x, y - 7, 'middle'], [x, y + size + 4, 'middle']];
    for (const [tx, ty, anchor] of cands) {
      const bx = anchor === 'start' ? tx : anchor === 'end' ? tx - w : tx - w / 2;
      const b = { x: bx, y: ty - size * 0.8, w, h: size };
      if (!placer.free(b)) continue;
      placer.take(b);
      cities += text(tx, ty, d.name, { size, bold: d.cap, anchor, fill: '#111', haloWidth: 2.6 });
      break;
    }
    cities += d.cap
      ? `<rect x="${f1(x - 4)}" y="${f1(y - 4)}" width="8" height="8" fill="#c0152f" stroke="#fff" stroke-width="1.2"/>`
      : `<circle cx="${f1(x)}" cy="${f1(y)}" r="2.8" fill="#1a1a1a" stroke="#fff" stroke-width="1"/>`;
  }
  // Neighbours' names, in grey capitals, where their visible part is large enough.
  let names = '';
  for (const c of others) {
    const fr = FRENCH[c.properties.name];
    if (!fr) continue;
    // The name goes on the largest part of the country in view.
    const parts = c.geometry.type === 'MultiPolygon' ? c.geometry.coordinates.map((q) => ({ type: 'Polygon', coordinates: q })) : [c.geometry];
    const ranked = parts.map((q) => ({ q, area: gp.area(q), c: gp.centroid(q) }))
      .filter((o) => o.area > 3000 && isFinite(o.c[0]) && d3.geoContains(o.q, pr.invert(o.c) || [0, -90]))
      .sort((a, b) => b.area - a.area);
    if (!ranked.length) continue;
    const [cx, cy] = ranked[0].c;
    const label = fr.toUpperCase(), size = 10, w = L.textWidth(label, size) + label.length * 1.2;
    const b = { x: cx - w / 2, y: cy - size, w, h: size + 3 };
    if (!isFinite(cx) || !placer.free(b) || inside(cx, cy)) continue;
    placer.take(b);
    names += text(cx, cy, label, { size, fill: '#857b68', spacing: 1.2, haloWidth: 2, haloOpacity: 0.55 });
  }

  // Seas, each named once.
  const seasDone = new Set();
  for (const [t, lon, lat, angle, size, only] of L.SEAS) {
    if (only === 'europe') continue;
    const p = pr([lon, lat]);
    if (!p) continue;
    const ws = L.textWidth(t, size + 1);
    const boxes = lineBoxes(p[0], p[1] - size / 3, ws, size + 3, angle || 0);
    if (seasDone.has(t) || !boxes.every((b) => placer.free(b))) continue;
    seasDone.add(t);
    boxes.forEach((b) => placer.take(b));
    names += text(p[0], p[1], t, { size: size + 1, italic: true, fill: '#1f5a93', angle, halo: '#cfe6f7', haloWidth: 2, haloOpacity: 0.7 });
  }

  // Relief and river names on the physical map.
  if (kind === 'physique') {
    for (const r of L.RELIEF_NAMED) {
      // Only the ranges that cross the state, named on their part inside it.
      const dense = [];
      for (let k = 0; k + 1 < r.pts.length; k++) {
        for (let t = 0; t < 8; t++) {
          const [ax, ay] = r.pts[k], [bx, by] = r.pts[k + 1];
          dense.push([ax + ((bx - ax) * t) / 8, ay + ((by - ay) * t) / 8]);
        }
      }
      const inPts = dense.filter((q) => d3.geoContains(feature, q));
      if (inPts.length < 3) continue;
      // Try the middle of the part inside first, then further along it.
      const t = r.name.toUpperCase(), w = L.textWidth(t, 10, true) + t.length;
      const n = inPts.length, tries = [0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.12, 0.88].map((f) => Math.min(n - 2, Math.max(1, Math.round(f * (n - 1)))));
      // On the crest line, or beside it when a city's name is in the way.
      const candidates = [];
      for (const shift of [0, 11, -11]) for (const k of tries) candidates.push([k, shift]);
      for (const [k, shift] of candidates) {
        const c = pr(inPts[k]), q = pr(inPts[k + 1]), o = pr(inPts[k - 1]);
        if (!c) continue;
        let angle = (Math.atan2(q[1] - o[1], q[0] - o[0]) * 180) / Math.PI;
        if (angle > 90) angle -= 180;
        if (angle < -90) angle += 180;
        const rad = (angle * Math.PI) / 180;
        const p = [c[0] - Math.sin(rad) * shift, c[1] + Math.cos(rad) * shift];
        const boxes = lineBoxes(p[0], p[1], w, 12, angle);
        if (!boxes.every((b) => placer.free(b))) continue;
        boxes.forEach((b) => placer.take(b));
        names += text(p[0], p[1] + 3, t, { size: 10, bold: true, fill: '#5a2d0c', angle: Math.round(angle), spacing: 1, halo: '#f5e9c8', haloWidth: 2.2 });
        break;
      }
    }
    for (const [t, lon, lat, angle] of L.RIVER_LABELS) {
      const p = pr([lon, lat]);
      if (!p || !inside(p[0], p[1])) continue;
      const w = L.textWidth(t, 10);
      const boxes = lineBoxes(p[0], p[1] - 3, w, 11, angle);
      if (!boxes.every((b) => placer.free(b))) continue;
      boxes.forEach((b) => placer.take(b));
      names += text(p[0], p[1], t, { size: 10, italic: true, fill: '#1b4f9c', angle, halo: '#ffffff', haloWidth: 2, haloOpacity: 0.7 });
    }
  }

  s += names + cities;

  // Title.
  s += `<rect x="${title.x}" y="${title.y}" width="${f1(title.w)}" height="${title.h}" rx="6" fill="#fffdf5" fill-opacity="0.92" stroke="#8c7b55" stroke-width="1"/>`;
  s += text(title.x + 10, title.y + 26, key, { size: 22, bold: true, anchor: 'start', fill: '#1d3f73', halo: false });
  s += text(title.x + 10, title.y + 45, kind === 'physique' ? 'Carte physique' : 'Carte politique', { size: 11, italic: true, anchor: 'start', fill: '#444', halo: false });
  if (kind === 'politique') s += L.flagImage(st.flag, title.x + title.w - 46, title.y + 11, 36, 27);

  // Legend and scale.
  const lx = legend.x, ly = legend.y;
  s += `<rect x="${lx}" y="${ly}" width="${legendW}" height="${legendH}" rx="5" fill="#fffdf5" fill-opacity="0.92" stroke="#8c7b55" stroke-width="1"/>`;
  let y = ly + 8;
  if (kind === 'physique') {
    for (let k = RELIEF_BANDS.length - 1; k >= 0; k--) {
      s += `<rect x="${lx + 8}" y="${y}" width="16" height="10" fill="${RELIEF_BANDS[k][1]}" stroke="#555" stroke-width="0.5"/>`;
      s += text(lx + 30, y + 9, RELIEF_BANDS[k][2], { size: 9, anchor: 'start', halo: false });
      y += 13;
    }
    s += `<line x1="${lx + 8}" y1="${y + 5}" x2="${lx + 24}" y2="${y + 5}" stroke="${RIVER}" stroke-width="1.5"/>`;
    s += text(lx + 30, y + 9, 'Fleuves et rivières', { size: 9, anchor: 'start', halo: false });
    y += 15;
  } else {
    s += `<rect x="${lx + 12}" y="${y + 1}" width="8" height="8" fill="#c0152f" stroke="#555" stroke-width="0.6"/>`;
    s += text(lx + 30, y + 9, 'Capitale', { size: 9, anchor: 'start', halo: false });
    y += 14;
    s += `<circle cx="${lx + 16}" cy="${y + 5}" r="2.8" fill="#1a1a1a"/>`;
    s += text(lx + 30, y + 9, 'Ville', { size: 9, anchor: 'start', halo: false });
    y += 14;
    s += `<line x1="${lx + 8}" y1="${y + 5}" x2="${lx + 24}" y2="${y + 5}" stroke="${MEMBER_BORDER}" stroke-width="1.6"/>`;
    s += text(lx + 30, y + 9, 'Frontière', { size: 9, anchor: 'start', halo: false });
    y += 15;
  }
  s += scaleBar(pr, lx + 12, y + 4).svg;
  return L.svgDoc(s);
}
