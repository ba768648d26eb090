// SPDX-License-Identifier: GPL-2.0-or-later
// The pictures stored with the windows (src/<area>/images/, built in as Qt
// resources): toolbar pictures, small icons, the parliament's background and
// the text tiles; and the identity sheet, which the quiz shares.
import {
  STATES, svgDoc, text, rect, circle, star, starRing, cloud, blueSky, flag, emoji, emojiAt, writePng, writeGif,
  pixels, fitSize, rng,
} from './lib.mjs';

// Toolbar pictures: one size for every bar. The euro bar puts 23 buttons and
// a separator in 636 x 30 px, which leaves 21 x 22 px a picture with a 2 px
// padding; the 50 px bars of the costumes and the table, and the quiz's,
// put the state's name beside the flag.
export const TB_W = 20, TB_H = 15;

function flags() {
  for (const [key, , code] of STATES) {
    const body = flag(code, 0.5, 0.5, TB_W - 1, TB_H - 1, '#4a4a4a', 1);
    writePng(`src/controls/images/flags/${key}.png`, svgDoc(TB_W, TB_H, body), TB_W, TB_H);
  }
}

// A dark outline around a drawing, so that it shows on any background.
const EDGE = (radius) => '<filter id="edge" x="-30%" y="-30%" width="160%" height="160%">' +
  `<feMorphology in="SourceAlpha" operator="dilate" radius="${radius}" result="d"/>` +
  '<feFlood flood-color="#1a1a1a"/><feComposite in2="d" operator="in" result="o"/>' +
  '<feMerge><feMergeNode in="o"/><feMergeNode in="SourceGraphic"/></feMerge></filter>';

// Two quavers joined by a beam, in a box w units wide from (x, y).
function note(x, y, w, fill) {
  const k = w / 12;
  const t = (px, py) => `${(x + px * k).toFixed(2)} ${(y + py * k).toFixed(2)}`;
  return `<path d="M${t(3.2, 2.5)} L${t(11.5, 0.5)} L${t(11.5, 2.8)} L${t(4.6, 4.6)} L${t(4.6, 10)} L${t(3.2, 10)} Z M${t(10.1, 1.5)} L${t(11.5, 1.2)} L${t(11.5, 9)} L${t(10.1, 9)} Z" fill="${fill}"/>` +
    `<ellipse cx="${(x + 2.4 * k).toFixed(2)}" cy="${(y + 10.2 * k).toFixed(2)}" rx="${(2.4 * k).toFixed(2)}" ry="${(1.8 * k).toFixed(2)}" fill="${fill}"/>` +
    `<ellipse cx="${(x + 9.3 * k).toFixed(2)}" cy="${(y + 9.2 * k).toFixed(2)}" rx="${(2.4 * k).toFixed(2)}" ry="${(1.8 * k).toFixed(2)}" fill="${fill}"/>`;
}

// A rounded face in a colour with a light top, for the euro bar's own buttons.
function face(fill, dark) {
  const id = `g${fill.slice(1)}`;
  return `<defs><linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/><stop offset="0.5" stop-color="#ffffff" stop-opacity="0"/></linearGradient></defs>` +
    rect(0.5, 0.5, TB_W - 1, TB_H - 1, { r: 3, fill, stroke: dark, sw: 1 }) +
    rect(1, 1, TB_W - 2, (TB_H - 2) / 2, { r: 2.5, fill: `url(#${id})` });
}

function euroButtons() {
  const levels = [['niveau1', '1', '#3aa845', '#1e6b27'], ['niveau2', '2', '#f28c1e', '#a0560a'], ['niveau3', '3', '#e23b3b', '#8e1d1d']];
  for (const [name, digit, fill, dark] of levels) {
    const body = face(fill, dark) + text(TB_W / 2, 12.2, digit, { size: 12, fill: '#ffffff', stroke: dark, strokeWidth: 1.6 });
    writePng(`src/euro/images/${name}.png`, svgDoc(TB_W, TB_H, body), TB_W, TB_H);
  }
  // "Euro ?": a gold coin with the euro sign, and a question mark.
  const coin = (cx, cy, r) => circle(cx, cy, r, { fill: '#f5c518', stroke: '#a87800', sw: 1 }) + circle(cx, cy, r - 2, { stroke: '#d9a400', sw: 0.6 });
  writePng('src/euro/images/euro.png', svgDoc(TB_W, TB_H,
    coin(7.5, 7.5, 7) + text(7.5, 11.3, '€', { size: 10, fill: '#7a4f00' }) +
    text(16.5, 12.5, '?', { size: 12, fill: '#1f4fbf', stroke: '#ffffff', strokeWidth: 2 })), TB_W, TB_H);
  // "Calculer en euro", the song: a note beside a small coin.
  writePng('src/euro/images/comptine.png', svgDoc(TB_W, TB_H,
    note(1, 1, 12, '#1f4fbf') + coin(15, 10, 4.6) + text(15, 12.6, '€', { size: 7, fill: '#7a4f00' })), TB_W, TB_H);
  // "Calculette": a pocket calculator.
  let keys = '';
  for (let r = 0; r < 3; r++) for (let c = 0; c < 3; c++) keys += rect(6.2 + c * 2.9, 6.3 + r * 2.6, 2.1, 1.8, { fill: c === 2 && r === 2 ? '#f28c1e' : '#ffffff' });
  writePng('src/euro/images/calculette.png', svgDoc(TB_W, TB_H,
    rect(5, 0.5, 10, 14, { r: 2, fill: '#4b5a73', stroke: '#2a3344', sw: 1 }) + rect(6.3, 1.8, 7.4, 3.4, { fill: '#c9f2c0' }) + keys), TB_W, TB_H);
  // "Solution": a light bulb, the idea.
  writePng('src/euro/images/solution.png', svgDoc(TB_W, TB_H, emoji('1f4a1', 3, 0.5, 14, { filter: 'edge' }), EDGE(0.9)), TB_W, TB_H);
}

// "Retour": an arrow going back, white on the menu's blue.
function retour() {
  const arrow = '<path d="M15.5 11.5 C15.5 6.5 12 4.6 8 4.6 L8 2 L3 6.2 L8 10.4 L8 7.8 C10.8 7.8 12.6 8.8 12.6 11.5 Z" fill="#ffffff" stroke="#0a2a8a" stroke-width="0.5" stroke-linejoin="round"/>';
  writePng('src/controls/images/retour.png', svgDoc(TB_W, TB_H, face('#1f4fbf', '#0a2a8a') + arrow), TB_W, TB_H);
}

// The speaker button beside the texts, 24 x 24: a loudspeaker on the euro
// bar's blue face, its sound waves white at rest and gold while it reads.
function ecouter() {
  const draw = (waves, fill, dark) => {
    const id = `e${fill.slice(1)}`;
    const face = `<defs><linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0.5"/><stop offset="0.5" stop-color="#ffffff" stop-opacity="0"/></linearGradient></defs>` +
      rect(0.75, 0.75, 22.5, 22.5, { r: 5, fill, stroke: dark, sw: 1.5 }) + rect(1.5, 1.5, 21, 10.5, { r: 4.5, fill: `url(#${id})` });
    const speaker = `<path d="M4.5 9.2 L8 9.2 L12.5 5 L12.5 19 L8 14.8 L4.5 14.8 Z" fill="#ffffff" stroke="${dark}" stroke-width="0.8" stroke-linejoin="round"/>`;
    const arc = (r, w) => `<path d="M${(12.5 + r * 0.5).toFixed(2)} ${(12 - r * 0.87).toFixed(2)} A${r} ${r} 0 0 1 ${(12.5 + r * 0.5).toFixed(2)} ${(12 + r * 0.87).toFixed(2)}" fill="none" stroke="${waves}" stroke-width="${w}" stroke-linecap="round"/>`;
    return face + speaker + arc(4, 1.8) + arc(7.5, 1.8);
  };
  writePng('src/controls/images/ecouter.png', svgDoc(24, 24, draw('#ffffff', '#1f4fbf', '#0a2a8a')), 24, 24);
  writePng('src/controls/images/ecouter_lecture.png', svgDoc(24, 24, draw('#ffd21f', '#0a2a8a', '#061a5c')), 24, 24);
}

// The identity sheet's music icon, 32 x 32: a note on a round blue button.
function musique() {
  const body = circle(16, 16, 15, { fill: '#ffd21f', stroke: '#1f4fbf', sw: 2 }) + note(7.5, 7.5, 17, '#1f4fbf');
  writePng('src/maps/images/musique.png', svgDoc(32, 32, body), 32, 32);
}

// The quiz answers' mouse pointer: a hand pointing up with a dark outline, so
// it shows on the yellow answers as on the light sheet. Its hot spot is the
// tip of the finger, measured below after drawing (x 13, y 1 at this size).
export let POINTER_HOTSPOT = null;
function pointeur() {
  const svg = svgDoc(32, 32, emoji('1f446', 2, 2, 28, { filter: 'edge' }), EDGE(1.6));
  writePng('src/quiz/images/pointeur.png', svg, 32, 32);
  // The topmost opaque pixel row; the hot spot is the middle of its run.
  const px = pixels(svg, 32, 32);
  for (let y = 0; y < 32 && !POINTER_HOTSPOT; y++) {
    const xs = [];
    for (let x = 0; x < 32; x++) if (px[(y * 32 + x) * 4 + 3] > 128) xs.push(x);
    if (xs.length) POINTER_HOTSPOT = [Math.round((xs[0] + xs[xs.length - 1]) / 2), y];
  }
}

// The anthem's play toggle, 37 x 37: up it offers to play, down to stop.
function anthemToggle() {
  const btn = (c1, c2, edge, down) => {
    const id = `t${c1.slice(1)}`;
    return `<defs><radialGradient id="${id}" cx="0.4" cy="0.3" r="0.8"><stop offset="0" stop-color="${c1}"/><stop offset="1" stop-color="${c2}"/></radialGradient></defs>` +
      (down ? '' : circle(19, 19.5, 17, { fill: '#000000', opacity: 0.25 })) +
      circle(18.5, down ? 18.8 : 18, 17, { fill: `url(#${id})`, stroke: edge, sw: 1.5 }) +
      circle(18.5, down ? 18.8 : 18, 14.5, { stroke: '#ffffff', sw: 1, opacity: 0.5 });
  };
  writePng('src/anthem/images/check1_off.png', svgDoc(37, 37,
    btn('#6fdc6f', '#1e8f2e', '#0e5a18', false) + '<path d="M14 10 L27 18 L14 26 Z" fill="#ffffff" stroke="#0e5a18" stroke-width="1" stroke-linejoin="round"/>'), 37, 37);
  writePng('src/anthem/images/check1_on.png', svgDoc(37, 37,
    btn('#ff8a6a', '#c8321e', '#7a160a', true) + rect(12.5, 12.8, 12, 12, { r: 1.5, fill: '#ffffff', stroke: '#7a160a', sw: 1 })), 37, 37);
}

// The text tiles, 128 x 96, repeated behind the texts of the history, school
// and parliament screens: light, with a pattern that joins at the edges.
function tiles() {
  // History: pale blue paper with faint gold stars.
  let u = rect(0, 0, 128, 96, { fill: '#f3f6ff' });
  for (const [x, y] of [[16, 16], [80, 16], [48, 64], [112, 64]]) u += star(x, y, 5, '#e8c44a', { opacity: 0.35 });
  writePng('src/readers/images/tuile_union.png', svgDoc(128, 96, u), 128, 96);
  // School: squared exercise-book paper.
  let e = rect(0, 0, 128, 96, { fill: '#fffef6' });
  for (let y = 0; y < 96; y += 8) e += rect(0, y + 7.5, 128, 0.8, { fill: y % 32 === 24 ? '#9ab6e8' : '#d3e0f6' });
  for (let x = 0; x < 128; x += 32) e += rect(x + 31.5, 0, 0.8, 96, { fill: '#d3e0f6' });
  writePng('src/readers/images/tuile_ecole.png', svgDoc(128, 96, e), 128, 96);
  // Parliament: light stone with a faint diamond pattern.
  let p = rect(0, 0, 128, 96, { fill: '#f7f5ee' });
  for (const [x, y] of [[0, 0], [64, 48], [128, 0], [0, 96], [128, 96]])
    p += `<path d="M${x} ${y - 10} L${x + 10} ${y} L${x} ${y + 10} L${x - 10} ${y} Z" fill="#c9d6f2" opacity="0.45"/>`;
  for (const [x, y] of [[64, 0], [0, 48], [128, 48], [64, 96]]) p += circle(x, y, 2.5, { fill: '#e8c44a', opacity: 0.5 });
  writePng('src/readers/images/tuile_parlement.png', svgDoc(128, 96, p), 128, 96);
}

// The parliament's background, 640 x 480. The title bar (14, 16, 473 x 50)
// and the text area (119, 116, 312 x 315) are left plain; the seven topic
// buttons lie at x 29, 60 x 20, at the tops below, each shown here with its
// picture and a short name; the hemicycle fills the right side.
export const TOPICS = [
  ['1f3db', 'Son rôle'], ['1f465', 'Députés'], ['1f5f3', 'Élections'], ['1f3d9', '3 villes'],
  ['1f91d', 'Groupes'], ['1f4ac', 'Langues'], ['1f4dc', 'Les lois'],
];
export const TOPIC_TOPS = [99, 152, 206, 259, 313, 366, 420];
function parlement() {
  let b = blueSky(640, 480, 7, 0.8);
  b += cloud(560, 40, 1.1) + cloud(40, 460, 0.8, 0.6);
  // Behind the title bar and the text area: soft panels, so they stand out.
  b += rect(10, 12, 481, 58, { r: 12, fill: '#ffffff', opacity: 0.18 });
  b += rect(114, 111, 322, 325, { r: 12, fill: '#ffffff', opacity: 0.18 });
  TOPICS.forEach(([code, name], i) => {
    const y = TOPIC_TOPS[i];
    b += circle(15, y + 10, 13, { fill: '#ffffff', stroke: '#ffd21f', sw: 1.5 }) + emojiAt(code, 15, y + 10, 19);
    b += rect(29, y, 60, 20, { r: 10, fill: '#ffd21f', stroke: '#ffffff', sw: 1.5 });
    b += text(59, y + 14, name, { size: fitSize(name, 54, 10), fill: '#0a2a8a' });
  });
  // The hemicycle seen from above: rows of seats in the colours of the groups.
  const cx = 535, cy = 270, colours = ['#e23b3b', '#f28c1e', '#ffd21f', '#3aa845', '#37b6e6', '#1f4fbf', '#7a4fc4', '#9aa4b5'];
  b += `<path d="M${cx - 100} ${cy} A100 100 0 0 1 ${cx + 100} ${cy} Z" fill="#ffffff" opacity="0.15"/>`;
  for (let row = 0; row < 6; row++) {
    const R = 40 + row * 11, n = 10 + row * 4;
    for (let k = 0; k < n; k++) {
      const a = Math.PI * (0.04 + (0.92 * k) / (n - 1));
      const g = Math.min(colours.length - 1, Math.floor((k / n) * colours.length));
      b += circle(cx - R * Math.cos(a), cy - R * Math.sin(a), 3.6, { fill: colours[g], stroke: '#0a2a8a', sw: 0.6 });
    }
  }
  b += rect(cx - 16, cy - 18, 32, 14, { r: 3, fill: '#ffffff', stroke: '#0a2a8a', sw: 1 });
  b += starRing(cx, 120, 30, 5);
  b += text(cx, 300, 'Hémicycle', { size: 12, fill: '#ffffff' });
  // The building with the flags of the fifteen states in front.
  // A glass tower, round and open at the top, beside a long low wing.
  b += '<defs><linearGradient id="glass" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#9cc7f2"/><stop offset="0.45" stop-color="#e8f4ff"/><stop offset="1" stop-color="#5f93d6"/></linearGradient></defs>';
  b += rect(446, 372, 176, 46, { r: 6, fill: 'url(#glass)', stroke: '#0a2a8a', sw: 1.5 });
  for (let k = 0; k < 10; k++) b += rect(452 + k * 17, 380, 11, 30, { r: 2, fill: '#ffffff', opacity: 0.45 });
  b += `<path d="M560 345 L560 420 L624 420 L624 345 Z" fill="url(#glass)" stroke="#0a2a8a" stroke-width="1.5"/>`;
  b += `<ellipse cx="592" cy="345" rx="32" ry="9" fill="#0a2a8a" opacity="0.5" stroke="#0a2a8a" stroke-width="1.5"/>`;
  for (let y = 354; y < 420; y += 9) b += rect(561, y, 62, 1, { fill: '#0a2a8a', opacity: 0.35 });
  STATES.forEach(([, , code], i) => {
    const x = 120 + i * 31;
    b += rect(x, 440, 1.2, 26, { fill: '#ffffff' }) + flag(code, x + 1.2, 440, 18, 13, '#0a2a8a', 0.6);
  });
  writePng('src/readers/images/parlement.png', svgDoc(640, 480, b), 640, 480);
}

// The identity sheet, 640 x 480, which the quiz shares: a light card in a
// blue frame with a faint ring of stars, and nothing drawn where either
// screen puts its controls (the sheet's value boxes and the quiz's boxes
// draw their own panels), so neither shows an empty box.
function fiche() {
  let b = '<defs><linearGradient id="card" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fffdf3"/><stop offset="1" stop-color="#eaf1ff"/></linearGradient></defs>';
  b += rect(0, 0, 640, 480, { fill: '#1f4fbf' });
  for (let k = 0; k < 40; k++) b += star(8 + k * 16.2, 475.5, 2.6, '#ffd21f', { opacity: 0.8 });
  b += rect(3, 3, 634, 467, { r: 14, fill: 'url(#card)', stroke: '#ffd21f', sw: 2 });
  b += starRing(320, 236, 170, 16, '#1f4fbf', { opacity: 0.06 });
  b += starRing(320, 236, 120, 9, '#e8c44a', { opacity: 0.12 });
  b += circle(320, 236, 146, { stroke: '#1f4fbf', sw: 1.5, opacity: 0.05 });
  writeGif('data/Fiche/fichetat.gif', svgDoc(640, 480, b), 640, 480);
}

export function generateResources() {
  flags();
  euroButtons();
  retour();
  musique();
  ecouter();
  pointeur();
  anthemToggle();
  tiles();
  parlement();
  fiche();
}
export { rng };
