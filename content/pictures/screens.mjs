// SPDX-License-Identifier: GPL-2.0-or-later
// The pictures that the activity screens read from the data folder: the euro
// screen's, the costumes', the table's, the history's, the school's (with its
// hot-spot map) and the anthem's.
import {
  STATES, svgDoc, text, rect, circle, star, starRing, cloud, blueSky, flag, emoji, emojiAt, writeGif, writeText,
  fitSize, rng, f1,
} from './lib.mjs';
import { COSTUMES, child, scenery } from './costumes.mjs';
import { DISHES, side } from './dishes.mjs';
import { coinMotif } from './coins.mjs';
import { drawSchoolObject, blackboard } from './school.mjs';

const nameOf = Object.fromEntries(STATES.map(([k, n, c]) => [n, c]));

// ------------------------------------------------------------------ euro
// Metal tones for the engraved motifs: a motif is turned to grey and tinted
// from the metal's dark to its light tone, with a shadow below its edge.
const METALS = {
  gold: { light: '#ffe9a0', mid: '#e2b33a', dark: '#8a6410', lo: [0.32, 0.22, 0.03], hi: [1, 0.9, 0.55] },
  silver: { light: '#ffffff', mid: '#c9ced6', dark: '#6d737c', lo: [0.26, 0.28, 0.32], hi: [0.97, 0.98, 1] },
  copper: { light: '#ffc9a6', mid: '#c8713f', dark: '#6e3210', lo: [0.3, 0.12, 0.04], hi: [1, 0.74, 0.58] },
};
function metalFilters() {
  let s = '';
  for (const [name, m] of Object.entries(METALS)) {
    const row = (k, o) => `${(0.2126 * k).toFixed(4)} ${(0.7152 * k).toFixed(4)} ${(0.0722 * k).toFixed(4)} 0 ${o}`;
    const [lr, lg, lb] = m.lo, [hr, hg, hb] = m.hi;
    s += `<filter id="eng-${name}" x="-10%" y="-10%" width="120%" height="120%" color-interpolation-filters="sRGB">` +
      `<feColorMatrix in="SourceGraphic" type="matrix" values="${row(hr - lr, lr)} ${row(hg - lg, lg)} ${row(hb - lb, lb)} 0 0 0 1 0" result="t"/>` +
      '<feOffset in="SourceAlpha" dx="1.2" dy="1.2" result="o"/>' +
      `<feFlood flood-color="${m.dark}" flood-opacity="0.8"/><feComposite in2="o" operator="in" result="sh"/>` +
      '<feMerge><feMergeNode in="sh"/><feMergeNode in="t"/></feMerge></filter>';
    s += `<radialGradient id="face-${name}" cx="0.38" cy="0.32" r="0.75"><stop offset="0" stop-color="${m.light}"/><stop offset="0.6" stop-color="${m.mid}"/><stop offset="1" stop-color="${m.dark}"/></radialGradient>`;
  }
  return s;
}

// A coin: 2 € gold centre in a silver ring, 1 € the other way round, the
// 10 to 50 cent coins gold, the 1 to 5 cent coins copper; twelve stars on the
// ring as on every national side.
function coin(cx, cy, r, kind, m) {
  const [outer, inner] = { e2: ['silver', 'gold'], e1: ['gold', 'silver'], c20: ['gold', 'gold'], c5: ['copper', 'copper'] }[kind];
  let s = circle(cx + 3, cy + 4, r, { fill: '#000000', opacity: 0.3 });
  s += circle(cx, cy, r, { fill: `url(#face-${outer})`, stroke: METALS[outer].dark, sw: 1.5 });
  s += circle(cx, cy, r - 3, { stroke: METALS[outer].light, sw: 1, opacity: 0.7 });
  const ri = kind.startsWith('e') ? r * 0.68 : r * 0.8;
  if (kind.startsWith('e')) s += circle(cx, cy, ri, { fill: `url(#face-${inner})`, stroke: METALS[inner].dark, sw: 1 });
  // Belgium's coins of 2002 carry the King's crowned monogram on the ring,
  // among the stars: the ring turns half a step to leave it the top.
  const ring = starRing(cx, cy, r * 0.86, r * 0.065, METALS[outer].dark, { opacity: 0.85 });
  if (m === 'albert') {
    s += `<g transform="rotate(15 ${cx} ${cy})">${ring}</g>` + coinMotif('crownA', cx, cy - r * 0.85, r * 0.13, outer);
  } else {
    s += ring;
  }
  s += coinMotif(m, cx, cy, ri * 0.92, inner);
  return s;
}

// The twelve euro states, their coins' themes (2 €, 1 €, 20 cents, 5 cents)
// and how the title names them.
const EURO = [
  ['Allemagne', "de l'Allemagne", ['eagle', 'eagle', 'brandenburg', 'oak']],
  ['Autriche', "de l'Autriche", ['suttner', 'mozart', 'belvedere', 'primula']],
  ['Belgique', 'de la Belgique', ['albert', 'albert', 'albert', 'albert']],
  ['Espagne', "de l'Espagne", ['king', 'king', 'cervantes', 'santiago']],
  ['Finlande', 'de la Finlande', ['cloudberry', 'swans', 'lion', 'lion']],
  ['France', 'de la France', ['tree', 'tree', 'semeuse', 'marianne']],
  ['Grèce', 'de la Grèce', ['europa', 'owl', 'kapodistrias', 'tanker']],
  ['Irlande', "de l'Irlande", ['harp', 'harp', 'harp', 'harp']],
  ['Italie', "de l'Italie", ['dante', 'vitruvian', 'boccioni', 'colosseum']],
  ['Luxembourg', 'du Luxembourg', ['henri', 'henri', 'henri20', 'henri20']],
  ['Pays-Bas', 'des Pays-Bas', ['beatrix', 'beatrix', 'beatrix', 'beatrix']],
  ['Portugal', 'du Portugal', ['seal1144', 'seal1144', 'seal1142', 'seal1134']],
];
export const EURO_KEYS = EURO.map(([k]) => k);

function euroBand(w, h) {
  return '<defs><linearGradient id="band" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2a5fd0"/><stop offset="1" stop-color="#0d2f95"/></linearGradient></defs>' +
    rect(0, 0, w, h, { fill: 'url(#band)' });
}

function euroStates() {
  const coins = [['e2', '2 €', 66], ['e1', '1 €', 60], ['c20', '20 centimes', 57], ['c5', '5 centimes', 54]];
  for (const [key, of, motifs] of EURO) {
    let b = euroBand(640, 224);
    b += starRing(600, 30, 18, 3.2);
    b += flag(nameOf[key], 14, 8, 32, 24, '#ffffff', 1.2);
    b += text(56, 28, `Les pièces ${of}`, { size: 20, anchor: 'start', fill: '#ffffff' });
    coins.forEach(([kind, label, r], i) => {
      const cx = 84 + i * 157, cy = 118;
      b += coin(cx, cy, r, kind, motifs[i]);
      b += rect(cx - 48, 196, 96, 22, { r: 11, fill: '#ffd21f' });
      b += text(cx, 212, label, { size: fitSize(label, 88, 13), fill: '#0a2a8a' });
    });
    writeGif(`data/Euro/${key}.gif`, svgDoc(640, 224, b, metalFilters()), 640, 224);
  }
}

function nonEuro() {
  let b = euroBand(640, 224) + starRing(560, 112, 70, 9, '#ffd21f', { opacity: 0.35 });
  b += emojiAt('1f45b', 95, 112, 120);
  b += emojiAt('1fa99', 175, 170, 46) + emojiAt('1fa99', 200, 150, 40);
  b += rect(230, 58, 390, 108, { r: 18, fill: '#ffffff', stroke: '#ffd21f', sw: 3 });
  b += text(425, 100, "Ce pays n'utilise pas l'euro.", { size: 20, fill: '#0a2a8a' });
  b += text(425, 136, 'Il garde sa propre monnaie.', { size: 20, fill: '#0a2a8a' });
  writeGif('data/Euro/NonEuro.gif', svgDoc(640, 224, b), 640, 224);
}

// The euro window's background: mostly covered by the toolbar, the picture,
// the problem and the notepad; the menu's blue with stars.
function fond1() {
  let b = blueSky(640, 480, 11);
  b += starRing(320, 240, 150, 14, '#ffd21f', { opacity: 0.5 });
  writeGif('data/Euro/Fond1.gif', svgDoc(640, 480, b), 640, 480);
}

// Behind the problem: squared paper, light enough for the text.
function fond2() {
  let b = rect(0, 0, 472, 221, { fill: '#fffdf0' });
  for (let y = 10; y < 221; y += 10) b += rect(0, y, 472, 0.8, { fill: '#cfe0f7' });
  for (let x = 10; x < 472; x += 10) b += rect(x, 0, 0.8, 221, { fill: '#cfe0f7' });
  b += text(455, 210, '€', { size: 22, fill: '#f2d98a', opacity: 0.6 });
  writeGif('data/Euro/Fond2.gif', svgDoc(472, 221, b), 472, 221);
}

// The euro text window and its text label: pale, with faint euro signs.
function fond() {
  let b = rect(0, 0, 640, 480, { fill: '#fffaf0' });
  const r = rng(5);
  for (let y = 30; y < 480; y += 60) {
    for (let x = 30 + ((y / 60) % 2) * 40; x < 580; x += 80) b += text(x + r() * 6, y + r() * 6, '€', { size: 26, fill: '#f0dca0', opacity: 0.3 });
  }
  b += rect(582, 0, 58, 480, { fill: '#1f4fbf' });
  b += starRing(611, 30, 18, 3.2);
  writeGif('data/Euro/Fond.gif', svgDoc(640, 480, b), 640, 480);
}

// --------------------------------------------------------------- children
// The children in costume are drawn in costumes.mjs.

function meadow(w, h, horizon, seed) {
  let s = `<defs><linearGradient id="sky${w}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7cc4f5"/><stop offset="1" stop-color="#d9f0ff"/></linearGradient></defs>`;
  s += rect(0, 0, w, h, { fill: `url(#sky${w})` });
  const r = rng(seed);
  s += cloud(w * 0.25 + r() * 20, 60 + r() * 20, 1.2) + cloud(w * 0.75 + r() * 20, 95 + r() * 20, 0.9);
  s += `<path d="M0 ${horizon} Q${w * 0.3} ${horizon - 28} ${w * 0.6} ${horizon - 6} T${w} ${horizon - 14} L${w} ${h} L0 ${h} Z" fill="#8fd16f"/>`;
  s += `<path d="M0 ${horizon + 30} Q${w * 0.5} ${horizon + 10} ${w} ${horizon + 34} L${w} ${h} L0 ${h} Z" fill="#6dbf4f"/>`;
  return s;
}

function costumes() {
  for (const [, name, code] of STATES) {
    const [girl, boy] = COSTUMES[name];
    let b = meadow(233, 429, 250, name.length * 7) + scenery(name, 233, 250);
    // The state's flag on a pole, and its name on a ribbon.
    b += rect(196, 40, 3, 120, { fill: '#8a6a4a' }) + flag(code, 160, 42, 36, 27, '#333', 1);
    b += rect(14, 8, 138, 28, { r: 14, fill: '#1f4fbf', stroke: '#ffd21f', sw: 2 });
    b += text(83, 28, name, { size: fitSize(name, 126, 16), fill: '#ffffff' });
    b += `<ellipse cx="116" cy="410" rx="104" ry="12" fill="#3f8f2f" opacity="0.45"/>`;
    b += child(-6, 150, 1.2, girl) + child(112, 146, 1.22, boy);
    writeGif(`data/Mode/${name}.gif`, svgDoc(233, 429, b), 233, 429);
  }
}

// The costumes screen's opening picture: children of several states on the
// left, the title and paragraph area on the right kept dark and plain for the
// yellow text, flags along the bottom.
function personnages() {
  let b = blueSky(640, 480, 3, 0.8);
  b += rect(262, 70, 352, 352, { r: 16, fill: '#0a2a8a', opacity: 0.55 });
  b += rect(2, 51, 233, 429, { r: 0, fill: '#bfe4ff', opacity: 0.25 });
  b += `<path d="M2 480 L2 430 Q120 405 235 432 L235 480 Z" fill="#6dbf4f"/>`;
  const pick = [['France', 0], ['Espagne', 0], ['Royaume-Uni', 1], ['Pays-Bas', 0], ['Grèce', 1], ['Suède', 0]];
  pick.forEach(([name, who], i) => {
    const col = i % 3, row = Math.floor(i / 3);
    // Inside the costume picture's area (2, 51, 233 x 429), which covers them.
    b += child(4 + col * 76, 78 + row * 196, 0.76, COSTUMES[name][who]);
  });
  STATES.forEach(([, , code], i) => {
    const x = 274 + i * 23.4;
    b += `<path d="M${x} 432 L${x + 20} 432 L${x + 10} 450 Z" fill="#ffffff" opacity="0.9"/>`;
    b += flag(code, x + 2, 433, 16, 12, null);
  });
  b += `<path d="M270 432 Q450 438 632 432" stroke="#ffffff" stroke-width="1.2" fill="none"/>`;
  writeGif('data/Mode/Personnages.gif', svgDoc(640, 480, b), 640, 480);
}

// ----------------------------------------------------------------- table
// Each state's food on a checked tablecloth: the dish its text names, drawn
// on the plate, and four other things of its table around it (dishes.mjs).
const SIDES = {
  Allemagne: ['pretzel', 'rye', 'potato', 'juice'],
  Autriche: ['roll', 'coffee', 'apple', 'water'],
  Belgique: ['waffle', 'chocolate', 'bread', 'water'],
  Danemark: ['croissant', 'cherries', 'butter', 'milk'],
  Espagne: ['olives', 'tomato', 'orange', 'bread'],
  Finlande: ['blueberries', 'coffee', 'milk', 'rye'],
  France: ['baguette', 'croissant', 'grapes', 'water'],
  'Royaume-Uni': ['tea', 'strawberries', 'milk', 'cutlery'],
  Grèce: ['lemon', 'honey', 'olives', 'bread'],
  Irlande: ['roll', 'tea', 'potato', 'carrot'],
  Italie: ['tomato', 'basil', 'bread', 'water'],
  Luxembourg: ['plumTart', 'bread', 'potato', 'grapes'],
  'Pays-Bas': ['cheese', 'bread', 'milk', 'apple'],
  Portugal: ['nata', 'olives', 'bread', 'water'],
  Suède: ['crispbread', 'coffee', 'potato', 'milk'],
};

function gingham(w, h, colour, base, step) {
  let s = rect(0, 0, w, h, { fill: base });
  for (let x = 0; x < w; x += step * 2) s += rect(x, 0, step, h, { fill: colour, opacity: 0.45 });
  for (let y = 0; y < h; y += step * 2) s += rect(0, y, w, step, { fill: colour, opacity: 0.45 });
  return s;
}

function tables() {
  for (const [, name, code] of STATES) {
    const sides = SIDES[name];
    let b = gingham(396, 396, '#e85a5a', '#ffffff', 22);
    b += circle(202, 204, 118, { fill: '#000000', opacity: 0.15 });
    b += circle(198, 198, 118, { fill: '#ffffff', stroke: '#d0d6e2', sw: 3 }) + circle(198, 198, 92, { stroke: '#e4e8f0', sw: 2 });
    b += `<g transform="translate(198 198)">${DISHES[name]()}</g>`;
    const spots = [[62, 62, 84], [334, 62, 84], [56, 322, 84], [340, 322, 84]];
    sides.forEach((item, i) => {
      const [x, y, s] = spots[i];
      b += circle(x + 2, y + 3, s * 0.52, { fill: '#000000', opacity: 0.12 }) + circle(x, y, s * 0.52, { fill: '#fffdf5', stroke: '#d0d6e2', sw: 2 });
      b += `<g transform="translate(${x} ${y})">${side(item)}</g>`;
    });
    // A little flag on a toothpick in the main dish.
    b += rect(262, 92, 2, 60, { fill: '#c8a070' }) + flag(code, 264, 92, 30, 22, '#333', 0.8);
    // The screen writes the state's name in white at the bottom: a ribbon for it.
    b += rect(93, 361, 210, 33, { r: 16, fill: '#1f4fbf', stroke: '#ffd21f', sw: 2 });
    writeGif(`data/Table/${name}.gif`, svgDoc(396, 396, b), 396, 396);
  }
  // The text label's background: a pale checked cloth, light enough to read.
  writeGif('data/Table/Table1.gif', svgDoc(209, 393, gingham(209, 393, '#f7c8c8', '#fffaf2', 16) + rect(0, 0, 209, 393, { fill: '#ffffff', opacity: 0.45 })), 209, 393);
}

// ----------------------------------------------------------------- union
// The history's background: the menu's blue, the twelve stars, the flags of
// the fifteen states along the bottom; the four chapter buttons (38, 48,
// 233 x 87, every 99 px), the title and the text area lie over it.
function union() {
  let b = blueSky(640, 480, 21);
  for (let k = 0; k < 4; k++) b += rect(32, 42 + k * 99, 245, 99, { r: 16, fill: '#ffffff', opacity: 0.12 });
  b += rect(320, 22, 314, 442, { r: 14, fill: '#ffd21f', opacity: 0.9 });
  b += `<path d="M60 452 Q340 470 630 452" stroke="#ffffff" stroke-width="1.2" fill="none"/>`;
  STATES.forEach(([, , code], i) => {
    const x = 62 + i * 37.5, y = 452 + Math.sin((i / 14) * Math.PI) * 8;
    b += flag(code, x, y, 20, 15, '#ffffff', 0.8);
  });
  writeGif('data/Union/Fond.gif', svgDoc(640, 480, b), 640, 480);
}

// ---------------------------------------------------------------- school
// The classroom, drawn in the hot-spot layer's own coordinates (374 x 434,
// at 16, 14 on the window). Each object: hot spot name, centre, half width
// and half height of its hot spot, and how it is drawn.
export const SCHOOL_LAYER = { x: 16, y: 14, w: 374, h: 434 };
export const SCHOOL = [
  ["L'école en Europe", 55, 48, 40, 32, 'euflag'],
  ['Le cartable', 46, 366, 40, 40, 'cartable'],
  ['Les horaires', 150, 48, 31, 31, 'clock'],
  ['Les vacances', 308, 48, 34, 34, 'vacances'],
  ['Les livres', 132, 244, 33, 33, 'books'],
  ["La carte de l'Europe", 56, 146, 46, 40, 'carte'],
  ['La récréation', 224, 48, 28, 30, 'bell'],
  ['Les langues', 314, 146, 38, 38, 'langues'],
  ["L'ordinateur", 238, 246, 40, 38, 'ordinateur'],
  ['La trousse', 138, 368, 34, 34, 'trousse'],
  ['Le sport', 320, 370, 34, 34, 'sport'],
  ['La cantine', 228, 368, 38, 36, 'cantine'],
  ['Le bulletin', 330, 246, 32, 32, 'bulletin'],
  ['Le maître', 186, 148, 48, 44, 'maitre'],
  ["L'uniforme", 42, 246, 32, 34, 'uniforme'],
];

function schoolObject(o, lit) {
  const [, cx, cy, hw, hh, what] = o;
  let s = '';
  if (lit) s += `<ellipse cx="${cx}" cy="${cy}" rx="${hw + 4}" ry="${hh + 4}" fill="#fff38a" opacity="0.85"/>`;
  return s + drawSchoolObject(what, cx, cy, hw, hh);
}

function classroom(lit) {
  const { w, h } = SCHOOL_LAYER;
  let s = rect(0, 0, w, h, { fill: '#ffe9a8' });
  for (let y = 0; y < 300; y += 24) s += rect(0, y, w, 12, { fill: '#fff2c4', opacity: 0.6 });
  // Floor of wooden boards.
  s += rect(0, 300, w, h - 300, { fill: '#d9a066' });
  for (let y = 312; y < h; y += 20) s += rect(0, y, w, 1.5, { fill: '#b57a44' });
  s += rect(0, 296, w, 6, { fill: '#a86a34' });
  // A wainscot along the wall; the blackboard behind the teacher.
  s += rect(0, 200, w, 96, { fill: '#e8c890', opacity: 0.55 }) + rect(0, 198, w, 4, { fill: '#c8a060' });
  s += blackboard();
  // Shelf under the books, desk under the computer and the report.
  s += rect(92, 270, 82, 7, { fill: '#8a5a2a' });
  s += rect(196, 278, 170, 10, { fill: '#a86a34' }) + rect(204, 288, 8, 40, { fill: '#8a5a2a' }) + rect(350, 288, 8, 40, { fill: '#8a5a2a' });
  // Coat hook under the uniform.
  s += rect(20, 214, 44, 6, { r: 3, fill: '#8a5a2a' });
  if (lit) s += rect(0, 0, w, h, { fill: '#ffffff', opacity: 0.3 });
  let objects = '';
  for (const o of SCHOOL) objects += schoolObject(o, lit);
  // Lit, the objects themselves are brighter and warmer too.
  if (lit) {
    s += '<filter id="lighten" color-interpolation-filters="sRGB"><feComponentTransfer><feFuncR type="linear" slope="0.82" intercept="0.18"/>' +
      '<feFuncG type="linear" slope="0.82" intercept="0.18"/><feFuncB type="linear" slope="0.82" intercept="0.12"/></feComponentTransfer></filter>';
    objects = `<g filter="url(#lighten)">${objects}</g>`;
  }
  return s + objects;
}

// A rounded rectangle as a polygon (the hot spot of an object).
function roundedPoly(cx, cy, hw, hh, r = 10) {
  const pts = [];
  const corners = [[cx + hw - r, cy - hh + r, -90], [cx + hw - r, cy + hh - r, 0], [cx - hw + r, cy + hh - r, 90], [cx - hw + r, cy - hh + r, 180]];
  for (const [x, y, a0] of corners) {
    for (let k = 0; k <= 4; k++) {
      const a = ((a0 + k * 22.5) * Math.PI) / 180;
      pts.push(`${f1(x + r * Math.cos(a))},${f1(y + r * Math.sin(a))}`);
    }
  }
  return pts.join(' ');
}

function school() {
  const L = SCHOOL_LAYER;
  let b = blueSky(640, 480, 17);
  b += rect(L.x - 6, L.y - 6, L.w + 12, L.h + 12, { r: 10, fill: '#ffd21f' });
  b += rect(395, 20, 239, 414, { r: 12, fill: '#ffffff', opacity: 0.2 });
  b += `<g transform="translate(${L.x} ${L.y})">${classroom(false)}</g>`;
  writeGif('data/Ecole/Ecole.gif', svgDoc(640, 480, b), 640, 480);
  writeGif('data/Ecole/HEcole.gif', svgDoc(L.w, L.h, classroom(true)), L.w, L.h);
  let hsp = '# The school picture\'s fifteen objects, written by content/pictures/generate.mjs.\nhotspots 1\n' + `size ${L.w} ${L.h}\n`;
  let centres = '# index x y: the centre of each object of the school picture, in the hot-spot layer\'s pixels\n';
  SCHOOL.forEach(([name, cx, cy, hw, hh], i) => {
    hsp += `spot ${i} ${name}\npoly ${roundedPoly(cx, cy, hw, hh)}\n`;
    centres += `${i} ${cx} ${cy}\n`;
  });
  writeText('data/Hspot/Hspotecole.hsp', hsp);
  writeText('content/pictures/school-objects.txt', centres);
}

// ---------------------------------------------------------------- anthem
function staff(x, y, w, colour, opacity) {
  let s = '';
  for (let k = 0; k < 5; k++) s += rect(x, y + k * 7, w, 1, { fill: colour, opacity });
  return s;
}

function anthem() {
  // The anthem window, 634 x 474: the text about the anthem on a light panel
  // at the left (12, 11, 236 x 453), the title and the words on the right.
  let b = '<defs><linearGradient id="mus" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#2a5fd0"/><stop offset="1" stop-color="#0d2f95"/></linearGradient></defs>';
  b += rect(0, 0, 634, 474, { fill: 'url(#mus)' });
  for (let y = 70; y < 474; y += 90) b += staff(0, y, 634, '#ffffff', 0.18);
  const r = rng(9);
  for (let k = 0; k < 9; k++) b += text(278 + k * 40 + r() * 8, 470, k % 2 ? '♪' : '♫', { size: 14 + r() * 4, fill: '#ffd21f', opacity: 0.8 });
  b += rect(6, 5, 248, 465, { r: 12, fill: '#fffdf3', stroke: '#ffd21f', sw: 2 });
  b += rect(258, 8, 340, 44, { r: 10, fill: '#ffffff', opacity: 0.2 });
  b += rect(259, 49, 372, 403, { r: 10, fill: '#ffd21f' });
  b += starRing(616, 28, 12, 2.6);
  writeGif('data/Media/Fondmusic.gif', svgDoc(634, 474, b), 634, 474);
  // Behind the words, 339 x 393: pale paper with faint staves.
  let w = rect(0, 0, 339, 393, { fill: '#fffcf0' });
  for (let y = 20; y < 393; y += 56) w += staff(0, y, 339, '#9ab6e8', 0.35);
  w += starRing(290, 345, 30, 5, '#e8c44a', { opacity: 0.35 });
  writeGif('data/Media/Fondmusic1.gif', svgDoc(339, 393, w), 339, 393);
}

export function generateScreens() {
  euroStates();
  nonEuro();
  fond();
  fond1();
  fond2();
  costumes();
  personnages();
  tables();
  union();
  school();
  anthem();
}
