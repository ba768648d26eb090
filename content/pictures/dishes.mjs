// SPDX-License-Identifier: GPL-2.0-or-later
// The dish each state's table text names, drawn on the plate of the table
// screen's picture: centred at (0, 0), within about 100 px of the centre.
import { rect, rng, f1 } from './lib.mjs';
import { P, L, E, C } from './costumes.mjs';

const g = (x, y, body, o = {}) => `<g transform="translate(${f1(x)} ${f1(y)})${o.rotate ? ` rotate(${o.rotate})` : ''}${o.scale ? ` scale(${o.scale})` : ''}">${body}</g>`;

// An irregular closed outline around (0, 0): radii rx, ry, roughness k.
function blob(rx, ry, k, seed, n = 18) {
  const r = rng(seed);
  const pts = [];
  for (let i = 0; i < n; i++) {
    const a = (i / n) * Math.PI * 2, f = 1 + (r() - 0.5) * k;
    pts.push([rx * f * Math.cos(a), ry * f * Math.sin(a)]);
  }
  let d = `M${f1((pts[0][0] + pts[n - 1][0]) / 2)} ${f1((pts[0][1] + pts[n - 1][1]) / 2)}`;
  for (let i = 0; i < n; i++) {
    const [x, y] = pts[i], [nx, ny] = pts[(i + 1) % n];
    d += ` Q${f1(x)} ${f1(y)} ${f1((x + nx) / 2)} ${f1((y + ny) / 2)}`;
  }
  return d + ' Z';
}
// Scattered small marks inside an ellipse.
function scatter(rx, ry, n, seed, draw) {
  const r = rng(seed);
  let s = '';
  for (let i = 0; i < n; i++) {
    const a = r() * Math.PI * 2, d = Math.sqrt(r());
    s += draw(rx * d * Math.cos(a), ry * d * Math.sin(a), r, i);
  }
  return s;
}
const sausage = (len, c, mark, bend = 10) =>
  L(`M${-len / 2} 0 Q0 ${-bend} ${len / 2} 0`, '#5a2a10', 20) + L(`M${-len / 2} 0 Q0 ${-bend} ${len / 2} 0`, c, 17) +
  L(`M${-len / 2 + 4} -4 Q0 ${-bend - 4} ${len / 2 - 4} -4`, '#ffffff', 2.5, { opacity: 0.35 }) +
  [-0.3, -0.1, 0.1, 0.3].map((t) => L(`M${f1(t * len - 4)} ${f1(-bend * (1 - 4 * t * t) / 2 + 6)} l8 -12`, mark, 2.5)).join('');
const lemon = (r) => C(0, 0, r, '#fff3a0', { stroke: '#f2c420', sw: 3 }) +
  [0, 1, 2, 3, 4, 5].map((k) => L(`M0 0 L${f1((r - 4) * Math.cos(k * Math.PI / 3))} ${f1((r - 4) * Math.sin(k * Math.PI / 3))}`, '#f2d860', 1.5)).join('');
const parsley = (seed) => scatter(9, 7, 7, seed, (x, y) => C(x, y, 4, '#3a8a2a') + C(x - 1, y - 1, 1.5, '#6aba4a'));
const potato = (rx, ry) => E(0, 0, rx, ry, '#f2d88a', { stroke: '#c8a050', sw: 1.5 }) + E(-rx * 0.3, -ry * 0.3, rx * 0.35, ry * 0.25, '#fff0c0', { opacity: 0.7 });

// Germany: grilled sausages on sauerkraut, with mustard.
function allemagne() {
  let s = P(blob(78, 58, 0.2, 3), '#efe2a0') + scatter(70, 50, 70, 4, (x, y, r) =>
    L(`M${f1(x)} ${f1(y)} q${f1(6 * r() - 3)} ${f1(-6)} ${f1(12 * r() - 2)} ${f1(4 * r() - 2)}`, r() > 0.5 ? '#d8c070' : '#fff6c8', 2));
  s += g(-6, -18, sausage(130, '#b8683a', '#6a3010'), { rotate: -8 }) + g(4, 20, sausage(126, '#c0703e', '#6a3010', 6), { rotate: 6 });
  return s + g(56, 52, P(blob(16, 11, 0.3, 5), '#c8901a') + E(-3, -3, 6, 3, '#f0c040'));
}
// Austria: the Wiener Schnitzel, a thin breaded veal cutlet, with a slice of
// lemon and potato salad.
function autriche() {
  let s = g(-8, -6, P(blob(78, 56, 0.22, 8, 22), '#d89a3a', { stroke: '#a86a1a', sw: 3 }) +
    scatter(68, 48, 60, 9, (x, y, r) => C(x, y, 1.5 + r() * 2, r() > 0.5 ? '#f0c060' : '#b8782a')), { rotate: -12 });
  s += g(48, -42, lemon(20)) + g(30, -62, parsley(11));
  s += g(38, 56, P(blob(34, 22, 0.2, 12), '#f4e2a0') + scatter(28, 16, 16, 13, (x, y, r) => rect(x - 4, y - 3, 8, 6, { r: 2, fill: r() > 0.3 ? '#f8eab0' : '#e8c878', stroke: '#d8b860', sw: 0.8 })) +
    scatter(26, 14, 10, 14, (x, y) => C(x, y, 1.5, '#3a8a2a')));
  return s;
}
// Belgium: mussels in their pot, and fries in a paper cone.
function belgique() {
  let s = g(-22, -14, C(0, 0, 66, '#2a2a36', { stroke: '#55556a', sw: 5 }) +
    scatter(50, 50, 30, 17, (x, y, r) => g(x, y, P('M-16 0 Q-8 -12 16 -3 Q8 0 16 3 Q-8 12 -16 0 Z', '#151526', { stroke: '#4a5a8a', sw: 1.2 }) +
      L('M-12 -3 Q0 -9 12 -3', '#5a6aa0', 1.5) + E(2, 0, 7, 2.5, '#e8903a'), { rotate: Math.round(r() * 180) })));
  s += g(58, 46, P('M-22 -30 L22 -30 L0 34 Z', '#f6f0e0', { stroke: '#c8b890', sw: 1.5 }) +
    [-16, -10, -4, 2, 8, 14].map((x, k) => rect(x, -58 + (k % 2) * 8, 6, 34, { r: 1.5, fill: '#f2c440', stroke: '#c8902a', sw: 0.8 })).join('') +
    P('M-22 -30 L22 -30 L10 -4 L-10 -4 Z', '#f6f0e0', { stroke: '#c8b890', sw: 1.5 }) + rect(-16, -24, 32, 6, { fill: '#d84a3a' }), { rotate: 14 });
  return s;
}
// Denmark: smørrebrød, open slices of dark rye bread, with shrimps and egg,
// herring and onion, liver pâté and cucumber.
function danemark() {
  const rye = (seed) => rect(-38, -26, 76, 52, { r: 8, fill: '#4a2a1a', stroke: '#2a160a', sw: 2 }) +
    scatter(32, 20, 24, seed, (x, y) => E(x, y, 2, 1, '#7a4a2a'));
  let s = g(-50, -40, rye(21) + rect(-34, -22, 68, 44, { r: 6, fill: '#a8c86a', opacity: 0.6 }) +
    [[-18, -8], [4, -10], [-6, 8], [18, 6]].map(([x, y]) => C(x, y, 10, '#ffffff') + C(x, y, 5, '#f2b820')).join('') +
    scatter(28, 16, 9, 22, (x, y) => L(`M${f1(x - 4)} ${f1(y)} a5 5 0 1 1 8 2`, '#f08a78', 4)), { rotate: -8 });
  s += g(46, -30, rye(23) + [[-20, -6], [-2, -10], [16, -4], [-10, 10], [10, 10]].map(([x, y]) =>
    rect(x - 9, y - 6, 18, 12, { r: 5, fill: '#c8d0d8', stroke: '#6a7888', sw: 1.5 }) + L(`M${x - 7} ${y - 3} L${x + 7} ${y - 3}`, '#4a5868', 1.5)).join('') +
    [[-14, 2], [8, 0]].map(([x, y]) => C(x, y, 8, 'none', { stroke: '#a84a8a', sw: 2.5 })).join(''), { rotate: 10 });
  s += g(0, 44, rye(24) + rect(-32, -20, 64, 40, { r: 6, fill: '#8a5a3a' }) +
    [[-18, -6], [0, -8], [18, -6]].map(([x, y]) => C(x, y, 8, '#8aba5a', { stroke: '#3a7a2a', sw: 2 })).join('') +
    [[-10, 10], [10, 10]].map(([x, y]) => C(x, y, 6, '#8a1a4a')).join(''), { rotate: -3 });
  return s;
}
// Spain: paella, saffron rice with shrimps, mussels, peas and pepper, in its
// wide pan with two handles.
function espagne() {
  let s = rect(-112, -10, 30, 20, { r: 6, fill: '#2a2a2a' }) + rect(82, -10, 30, 20, { r: 6, fill: '#2a2a2a' });
  s += C(0, 0, 90, '#3a3a3a', { stroke: '#1a1a1a', sw: 3 }) + C(0, 0, 82, '#f2c040');
  s += scatter(78, 78, 140, 31, (x, y, r) => E(x, y, 3, 1.5, r() > 0.5 ? '#f8d870' : '#e0a828'));
  s += scatter(62, 62, 8, 32, (x, y, r) => g(x, y, L('M-8 0 L8 0', '#d83a2a', 5), { rotate: Math.round(r() * 180) }));
  s += scatter(64, 64, 18, 33, (x, y) => C(x, y, 3.5, '#4a9a3a'));
  s += scatter(56, 56, 6, 34, (x, y, r) => g(x, y, P('M-12 0 Q-6 -9 12 -2 Q6 0 12 2 Q-6 9 -12 0 Z', '#1a1a2a') + E(1, 0, 5, 2, '#e8903a'), { rotate: Math.round(r() * 180) }));
  s += [[-40, -30], [30, -40], [44, 26], [-30, 40], [0, 0]].map(([x, y], k) => g(x, y,
    L('M-10 6 A11 11 0 1 1 10 4', '#f07a4a', 8) + L('M10 4 l8 4 M10 4 l6 -4', '#e0603a', 3), { rotate: k * 70 })).join('');
  s += g(64, -58, P('M0 0 L16 -8 Q22 4 12 14 Z', '#fff3a0', { stroke: '#f2c420', sw: 2 })) + g(-70, 50, P('M0 0 L16 -8 Q22 4 12 14 Z', '#fff3a0', { stroke: '#f2c420', sw: 2 }));
  return s;
}
// Finland: Karelian pies, little boats of rye crust filled with rice
// pudding, with egg butter.
function finlande() {
  const pie = (seed) => P(blob(40, 22, 0.08, seed, 14), '#a8703a', { stroke: '#7a4a1a', sw: 2 }) +
    L(blob(38, 20, 0.05, seed + 1, 14), '#d8a060', 3, { dash: '3 3' }) + E(0, 0, 28, 12, '#f8f0d8') +
    scatter(24, 9, 8, seed + 2, (x, y) => C(x, y, 2.5, '#e0b070', { opacity: 0.8 })) + E(2, -2, 9, 5, '#fff2a0') + E(0, -3, 4, 2, '#f2c420');
  return g(-32, -42, pie(41), { rotate: -20, scale: 1.3 }) + g(42, -8, pie(45), { rotate: 15, scale: 1.3 }) + g(-14, 50, pie(49), { rotate: -4, scale: 1.3 });
}
// France: a board of cheeses, camembert, roquefort and comté.
function france() {
  let s = C(0, 0, 92, '#c8904a', { stroke: '#9a6a30', sw: 3 }) + [70, 50, 30].map((r) => C(0, 0, r, 'none', { stroke: '#b8803a', sw: 1 })).join('');
  s += g(-34, -24, C(0, 0, 36, '#fbf6e8', { stroke: '#e0d8c0', sw: 2 }) + scatter(30, 30, 20, 51, (x, y) => C(x, y, 2, '#efe6cc')) +
    P('M0 0 L36 0 A36 36 0 0 1 25 26 Z', '#f6dc86', { stroke: '#e0d8c0', sw: 1.5 }));
  s += g(36, -22, P('M-26 24 L30 24 L2 -30 Z', '#f2eedc', { stroke: '#d8d0b8', sw: 2 }) +
    scatter(12, 12, 14, 52, (x, y, r) => L(`M${f1(x)} ${f1(y + 6)} q3 -3 6 0`, '#3a6a7a', 2)));
  s += g(4, 42, P('M-44 14 L40 14 L-2 -24 Z', '#f2d67a', { stroke: '#a8783a', sw: 2 }) + L('M-44 14 L40 14', '#a8783a', 5) +
    [[-10, 0], [6, 4], [-2, -10]].map(([x, y]) => C(x, y, 2.5, '#e0c060')).join(''));
  s += [[64, 34], [70, 46], [58, 48], [66, 58]].map(([x, y]) => C(x, y, 7, '#7a3a8a', { stroke: '#4a1a5a' })).join('');
  return s;
}
// The United Kingdom: the English breakfast, eggs, bacon, sausages, beans,
// mushrooms, tomato and toast.
function royaumeUni() {
  let s = g(-36, -36, P(blob(30, 24, 0.25, 61), '#ffffff', { stroke: '#e8e8e0', sw: 1 }) + C(2, 0, 11, '#f2b820')) +
    g(8, -54, P(blob(26, 20, 0.25, 62), '#ffffff', { stroke: '#e8e8e0', sw: 1 }) + C(0, 2, 10, '#f2b820'));
  s += [[40, -12], [54, -2]].map(([x, y], k) => g(x, y, L('M-30 0 q8 -8 15 0 t15 0 t15 0 t15 0', '#c84a4a', 13) + L('M-30 0 q8 -8 15 0 t15 0 t15 0 t15 0', '#f4c8b8', 3), { rotate: 20 + k * 6 })).join('');
  s += g(-44, 26, sausage(70, '#a8582a', '#5a2a10', 4), { rotate: 70 }) + g(-24, 36, sausage(70, '#a8582a', '#5a2a10', 4), { rotate: 80 });
  s += g(14, 44, P(blob(24, 18, 0.2, 63), '#d8502a') + scatter(20, 14, 26, 64, (x, y) => E(x, y, 3.5, 2.5, '#f07a3a', { stroke: '#b8401a', sw: 0.6 })));
  s += g(56, 40, C(0, 0, 15, '#d83a2a', { stroke: '#a81a1a', sw: 2 }) + C(0, 0, 9, '#f06a4a') + [0, 1, 2, 3].map((k) => E(5 * Math.cos(k * 1.6), 5 * Math.sin(k * 1.6), 2, 1.2, '#f8d870')).join(''));
  s += [[-4, 4], [12, 12]].map(([x, y]) => g(x, y, P('M-9 2 Q-9 -9 0 -9 Q9 -9 9 2 Z', '#8a6a4a') + rect(-3, 2, 6, 6, { fill: '#d8c0a0' }))).join('');
  s += g(-66, -2, P('M-14 -26 L16 -26 L16 24 Z', '#d8a050', { stroke: '#a86a20', sw: 3 }), { rotate: -10 });
  return s;
}
// Greece: the Greek salad, tomatoes, cucumber, onion, black olives and a
// slice of feta with oregano, in olive oil.
function grece() {
  let s = C(0, 0, 90, '#ffffff', { stroke: '#3a6ab8', sw: 4 }) + C(0, 0, 84, '#f6f2e0');
  s += scatter(64, 64, 10, 71, (x, y, r) => g(x, y, P('M-16 0 A16 16 0 0 1 16 0 Z', '#d83a2a') + P('M-11 -1 A11 11 0 0 1 11 -1 Z', '#f06a5a') +
    [-6, 0, 6].map((dx) => E(dx, -4, 1.8, 1.2, '#f8e0a0')).join(''), { rotate: Math.round(r() * 360) }));
  s += scatter(66, 66, 9, 72, (x, y) => C(x, y, 11, '#d8ecb0', { stroke: '#3a7a2a', sw: 2.5 }) + C(x, y, 4, '#c8e0a0') + [0, 2, 4].map((k) => E(x + 4 * Math.cos(k), y + 4 * Math.sin(k), 1.2, 0.8, '#8aa070')).join(''));
  s += scatter(60, 60, 6, 73, (x, y) => C(x, y, 10, 'none', { stroke: '#9a3a8a', sw: 2.5 }));
  s += scatter(64, 64, 12, 74, (x, y, r) => g(x, y, E(0, 0, 7, 5, '#1a1a22') + E(-2, -2, 2, 1.2, '#6a6a7a'), { rotate: Math.round(r() * 180) }));
  s += g(0, -4, rect(-30, -18, 60, 36, { r: 3, fill: '#fbfbf4', stroke: '#dcdccc', sw: 1.5 }) + scatter(24, 13, 22, 75, (x, y) => C(x, y, 1.6, '#5a7a2a')), { rotate: -8 });
  return s;
}
// Ireland: the Irish stew, lamb, potatoes, carrots and onions in their broth.
function irlande() {
  let s = C(0, 0, 90, '#e8e0d0', { stroke: '#b8a888', sw: 4 }) + C(0, 0, 78, '#9a6a3a');
  s += scatter(66, 66, 9, 81, (x, y, r) => g(x, y, P(blob(15, 11, 0.3, 100 + Math.round(r() * 50), 10), '#6a3a22') + E(-3, -3, 5, 3, '#8a5a3a'), { rotate: Math.round(r() * 180) }));
  s += scatter(64, 64, 9, 82, (x, y, r) => g(x, y, potato(14, 11), { rotate: Math.round(r() * 180) }));
  s += scatter(66, 66, 12, 83, (x, y) => C(x, y, 8, '#f28c2a', { stroke: '#d8661a', sw: 1.5 }) + C(x, y, 3, '#f8b060'));
  s += scatter(60, 60, 8, 84, (x, y) => E(x, y, 6, 3, '#f4ecd0', { opacity: 0.9 }));
  s += scatter(66, 66, 18, 85, (x, y) => C(x, y, 2.2, '#3a8a2a'));
  return s;
}
// Italy: the pizza margherita, tomato, mozzarella and basil.
function italie() {
  let s = C(0, 0, 92, '#e0a050', { stroke: '#b87a30', sw: 3 }) + scatter(88, 88, 14, 91, (x, y) => (Math.hypot(x, y) > 80 ? C(x, y, 3, '#8a5020', { opacity: 0.6 }) : ''));
  s += C(0, 0, 78, '#d83a2a') + scatter(72, 72, 30, 92, (x, y) => C(x, y, 3, '#b8281a', { opacity: 0.6 }));
  s += [[-36, -30], [24, -40], [40, 20], [-20, 36], [0, -2], [-50, 10], [56, -14]].map(([x, y], k) => g(x, y, P(blob(15, 13, 0.3, 93 + k, 10), '#fffaf0', { stroke: '#f0e4c8', sw: 1 }))).join('');
  s += [[-10, -30, 20], [30, -10, -40], [-30, 12, 70], [14, 30, 10], [-52, -20, 120]].map(([x, y, a]) => g(x, y,
    P('M-12 0 Q0 -9 12 0 Q0 9 -12 0 Z', '#2a8a2a') + L('M-11 0 L11 0', '#1a6a1a', 1), { rotate: a })).join('');
  return s;
}
// Luxembourg: Judd mat Gaardebounen, smoked collar of pork with broad beans
// and potatoes.
function luxembourg() {
  return `<g transform="scale(1.15)">${luxembourgDish()}</g>`;
}
function luxembourgDish() {
  let s = g(28, 36, scatter(40, 26, 40, 101, (x, y, r) => g(x, y, E(0, 0, 8, 6, '#a8c86a', { stroke: '#6a8a3a', sw: 1.2 }) + L('M-4 -2 q4 -3 8 0', '#d8ecb0', 1.2), { rotate: Math.round(r() * 180) })));
  s += [[-50, -4, -30], [-34, -20, -10], [-14, -34, 10], [8, -42, 25]].map(([x, y, a], k) => g(x, y,
    P(blob(34, 22, 0.12, 102 + k, 14), '#8a3a2a') + P(blob(30, 18, 0.12, 102 + k, 14), '#e08a86') +
    L('M-16 -4 q10 6 22 -2', '#f8d8d0', 2.5) + L('M-8 8 q8 -4 16 2', '#f8d8d0', 2), { rotate: a })).join('');
  s += [[-46, 50], [-18, 62], [60, -20]].map(([x, y]) => g(x, y, potato(18, 14) + C(-4, -2, 1.6, '#3a8a2a') + C(5, 3, 1.6, '#3a8a2a'))).join('');
  return s;
}
// The Netherlands: stamppot, potatoes mashed with kale, and a smoked sausage.
function paysBas() {
  let s = g(-8, 10, P(blob(70, 56, 0.22, 111, 20), '#f2e2a6', { stroke: '#d8c078', sw: 1.5 }) +
    scatter(60, 46, 60, 112, (x, y, r) => g(x, y, L('M-3 0 L3 0', r() > 0.4 ? '#2f6a2a' : '#4a8a3a', 3), { rotate: Math.round(r() * 180) })) +
    E(-6, -10, 20, 12, '#8a5020') + E(-9, -13, 8, 4, '#b87a40'));
  s += L('M-70 40 Q-70 -84 10 -70 Q80 -58 74 10', '#5a2010', 24) + L('M-70 40 Q-70 -84 10 -70 Q80 -58 74 10', '#a8402a', 20) +
    L('M-64 30 Q-64 -74 10 -62 Q70 -52 66 6', '#e07a5a', 3, { opacity: 0.6 });
  return s;
}
// Portugal: grilled sardines on a slice of bread, with lemon.
function portugal() {
  let s = g(-4, 6, rect(-70, -54, 140, 108, { r: 22, fill: '#b8803a' }) + rect(-62, -46, 124, 92, { r: 18, fill: '#eed09a' }) +
    scatter(56, 40, 20, 121, (x, y) => E(x, y, 2, 1, '#d8b070')), { rotate: -6 });
  const sardine = () => `<defs><linearGradient id="sard" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a6a8a"/><stop offset="0.5" stop-color="#a8b8c8"/><stop offset="1" stop-color="#e8eef2"/></linearGradient></defs>` +
    P('M-58 0 Q-30 -16 30 -10 L52 -20 L48 0 L52 20 L30 10 Q-30 16 -58 0 Z', 'url(#sard)', { stroke: '#3a4a5a', sw: 1.5 }) +
    [-30, -14, 2, 18].map((x) => L(`M${x} -10 l-8 20`, '#3a2a1a', 3, { opacity: 0.7 })).join('') + C(-46, -3, 2.5, '#1a1a1a') + L('M-40 -8 q4 8 0 14', '#3a4a5a', 1.2);
  s += g(0, -34, sardine(), { rotate: -4 }) + g(6, 0, sardine(), { rotate: 3 }) + g(-2, 34, sardine(), { rotate: -2 });
  s += g(70, -60, P('M0 0 L18 -8 Q24 6 12 16 Z', '#fff3a0', { stroke: '#f2c420', sw: 2 })) + g(-64, 62, parsley(122));
  return s;
}
// Sweden: köttbullar, little meatballs in cream sauce, with mashed potatoes,
// lingonberry jam and pickled cucumber.
function suede() {
  return `<g transform="scale(1.22)">${suedeDish()}</g>`;
}
function suedeDish() {
  let s = g(-4, 20, P(blob(58, 40, 0.25, 131), '#e8d0a0'));
  s += g(48, -38, P(blob(32, 26, 0.2, 132), '#fbf0c8', { stroke: '#e0d0a0', sw: 1.5 }) + L('M-14 -4 q10 -10 20 0 q-8 8 -16 2', '#e8d8a8', 2));
  s += [[-30, 0], [-6, -8], [18, 4], [-20, 24], [6, 22], [30, 28], [-42, 22], [-12, 44], [16, 46]].map(([x, y], k) =>
    C(x, y, 14, '#7a3a1e', { stroke: '#4a200e', sw: 1.2 }) + C(x - 4, y - 5, 4, '#a85a32') + (k % 2 ? C(x + 4, y + 3, 1.3, '#4a200e') : '')).join('');
  s += L('M-44 10 Q-20 -2 0 12 Q20 20 40 12', '#f2e0b8', 5, { opacity: 0.9 });
  s += g(-52, -46, P(blob(22, 18, 0.25, 133), '#b8102a') + scatter(16, 12, 14, 134, (x, y) => C(x, y, 3, '#e03048', { stroke: '#8a0a1a', sw: 0.6 })));
  s += [[62, 38], [54, 58], [72, 56]].map(([x, y]) => C(x, y, 10, '#cfe6a0', { stroke: '#4a8a2a', sw: 2 }) + C(x, y, 3, '#e8f4c8')).join('');
  return s;
}

// ------------------------------------------------------- beside the plate
// The small things on each table, drawn like the dishes, each within about
// 34 px of (0, 0), on its saucer.
const seeds = (n, rx, ry, seed, c) => scatter(rx, ry, n, seed, (x, y, r) => g(x, y, E(0, 0, 2.2, 1.2, c), { rotate: Math.round(r() * 180) }));
const SIDE = {
  pretzel: () => L('M-4 22 Q-30 24 -30 -2 Q-30 -24 -10 -20 Q4 -16 6 2 Q8 16 20 18 M4 22 Q30 24 30 -2 Q30 -24 10 -20 Q-4 -16 -6 2 Q-8 16 -20 18', '#7a3a12', 11) +
    L('M-4 22 Q-30 24 -30 -2 Q-30 -24 -10 -20 Q4 -16 6 2 Q8 16 20 18 M4 22 Q30 24 30 -2 Q30 -24 10 -20 Q-4 -16 -6 2 Q-8 16 -20 18', '#b8642a', 7.5) +
    [[-22, -10], [-12, -18], [20, -8], [10, -16], [0, 6], [-24, 10], [24, 12]].map(([x, y]) => rect(x - 1.5, y - 1, 3, 2, { r: 0.8, fill: '#ffffff' })).join(''),
  rye: () => P('M-26 24 L-26 -6 Q-30 -26 -12 -28 Q0 -20 12 -28 Q30 -26 26 -6 L26 24 Z', '#6a3a1e', { stroke: '#3a1e0a', sw: 2 }) +
    P('M-21 20 L-21 -6 Q-24 -21 -11 -22 Q0 -15 11 -22 Q24 -21 21 -6 L21 20 Z', '#9a6a40') + seeds(14, 16, 14, 201, '#5a3a20'),
  bread: () => P('M-26 24 L-26 -6 Q-30 -26 -12 -28 Q0 -20 12 -28 Q30 -26 26 -6 L26 24 Z', '#c8843a', { stroke: '#8a5a20', sw: 2 }) +
    P('M-21 20 L-21 -6 Q-24 -21 -11 -22 Q0 -15 11 -22 Q24 -21 21 -6 L21 20 Z', '#fbecc8') + scatter(16, 14, 12, 202, (x, y) => C(x, y, 1.2, '#e8d0a0')),
  roll: () => E(0, 2, 28, 20, '#c8843a', { stroke: '#8a5a20', sw: 2 }) + E(-6, -4, 14, 6, '#e0a860', { opacity: 0.8 }) +
    L('M-14 -6 Q-10 4 -14 14 M0 -10 Q4 2 0 16 M14 -6 Q18 4 14 14', '#8a5a20', 2),
  baguette: () => g(0, 0, E(0, 0, 36, 10, '#d08a3a', { stroke: '#8a5a20', sw: 2 }) + [-22, -8, 6, 20].map((x) => L(`M${x - 5} 5 Q${x} -2 ${x + 6} -6`, '#f6d898', 3)).join(''), { rotate: -35 }),
  croissant: () => [[-24, 8, 8, 9, -60], [-14, -8, 10, 12, -30], [0, -13, 11, 14, 0], [14, -8, 10, 12, 30], [24, 8, 8, 9, 60]].map(([x, y, rx, ry, a]) =>
    g(x, y, E(0, 0, rx, ry, '#d89040', { stroke: '#8a4a14', sw: 1.8 }) + E(-2, -3, rx * 0.5, ry * 0.35, '#f0c070', { opacity: 0.8 }), { rotate: a })).join(''),
  water: () => glass('#d6ecfa'),
  milk: () => glass('#ffffff'),
  juice: () => glass('#f6b030'),
  coffee: () => cup('#5a2e12'),
  tea: () => cup('#b8641e'),
  cutlery: () => g(-9, 0, rect(-2.5, -8, 5, 40, { r: 2.5, fill: '#a8b0bc', stroke: '#6a7280', sw: 1 }) + P('M-6 -34 L-6 -16 Q-6 -8 0 -8 Q6 -8 6 -16 L6 -34 L4 -34 L4 -18 L2 -18 L2 -34 L-2 -34 L-2 -18 L-4 -18 L-4 -34 Z', '#c8d0da', { stroke: '#6a7280', sw: 1 })) +
    g(9, 0, rect(-2.5, 2, 5, 32, { r: 2.5, fill: '#a8b0bc', stroke: '#6a7280', sw: 1 }) + P('M-3 4 L-3 -30 Q6 -26 4 4 Z', '#c8d0da', { stroke: '#6a7280', sw: 1 })),
  apple: () => C(0, 4, 24, '#d8342a', { stroke: '#9a1a14', sw: 2 }) + E(-9, -5, 6, 4, '#f07a6a', { opacity: 0.8 }) +
    L('M0 -16 Q2 -24 6 -28', '#6a3a1a', 3) + P('M4 -22 Q14 -30 20 -22 Q12 -16 4 -22 Z', '#4a9a2a'),
  lemon: () => lemon(26),
  orange: () => C(0, 0, 26, '#f28c1a', { stroke: '#c8640a', sw: 2 }) + C(0, 0, 21, '#fbb040') +
    [0, 1, 2, 3, 4, 5, 6, 7].map((k) => L(`M0 0 L${f1(18 * Math.cos(k * Math.PI / 4))} ${f1(18 * Math.sin(k * Math.PI / 4))}`, '#f8d890', 1.8)).join('') + C(0, 0, 3, '#fff0c8'),
  tomato: () => C(0, 4, 24, '#e0342a', { stroke: '#a81a14', sw: 2 }) + E(-8, -4, 6, 4, '#f07a6a', { opacity: 0.8 }) +
    [0, 1, 2, 3, 4].map((k) => g(0, -18, P('M0 0 L-3 -2 L0 -12 L3 -2 Z', '#3a8a2a'), { rotate: k * 72 })).join(''),
  grapes: () => L('M2 -22 Q4 -30 10 -32', '#6a4a2a', 3) + P('M4 -24 Q16 -32 22 -22 Q12 -18 4 -24 Z', '#5aa03a') +
    [[-12, -14], [0, -16], [12, -14], [-6, -4], [6, -4], [-12, 6], [0, 6], [12, 6], [-6, 16], [6, 16], [0, 26]].map(([x, y]) => C(x, y, 7, '#7a3a8a', { stroke: '#4a1a5a', sw: 1.2 }) + C(x - 2, y - 2, 2, '#b07ac0')).join(''),
  strawberries: () => [[-12, 6, -20], [12, 2, 15], [0, -14, 0]].map(([x, y, a]) => g(x, y,
    P('M-12 -8 Q0 -14 12 -8 Q12 8 0 18 Q-12 8 -12 -8 Z', '#e02a3a', { stroke: '#a0101e', sw: 1.5 }) + P('M-10 -9 L-4 -14 L0 -9 L4 -14 L10 -9 Q0 -4 -10 -9 Z', '#3a8a2a') +
    [[-5, -2], [3, -3], [-2, 5], [5, 5], [0, 11]].map(([u, v]) => E(u, v, 1, 1.6, '#ffe070')).join(''), { rotate: a })).join(''),
  cherries: () => L('M-12 10 Q-4 -14 6 -26 M12 14 Q8 -10 6 -26', '#4a7a2a', 2.5) + P('M6 -26 Q18 -32 24 -22 Q14 -18 6 -26 Z', '#5aa03a') +
    C(-12, 14, 11, '#b01020', { stroke: '#6a0a14', sw: 1.5 }) + C(12, 18, 11, '#b01020', { stroke: '#6a0a14', sw: 1.5 }) + C(-15, 10, 3, '#e8606a') + C(9, 14, 3, '#e8606a'),
  blueberries: () => bowl('#e8eef6') + scatter(18, 8, 14, 203, (x, y) => C(x, y - 4, 5, '#3a4a9a', { stroke: '#1a2260', sw: 1 }) + C(x - 1.5, y - 5.5, 1.3, '#8a9ad8')),
  lingonberries: () => bowl('#fbf6ec') + scatter(18, 8, 16, 204, (x, y) => C(x, y - 4, 4, '#c8102a', { stroke: '#80081a', sw: 0.8 }) + C(x - 1, y - 5, 1, '#f0707a')),
  olives: () => bowl('#fbf6ec') + scatter(15, 6, 9, 205, (x, y, r) => g(x, y - 4, E(0, 0, 8, 6, '#5a6a2a', { stroke: '#2a3a10', sw: 1 }) + E(-2, -2, 2, 1, '#a8b870'), { rotate: Math.round(r() * 180) })),
  honey: () => P('M-18 -12 L18 -12 Q24 10 14 26 L-14 26 Q-24 10 -18 -12 Z', '#e8a020', { stroke: '#a86a0a', sw: 2 }) + E(-8, 4, 4, 10, '#f8d070', { opacity: 0.7 }) +
    rect(-20, -22, 40, 10, { r: 3, fill: '#f4ecd8', stroke: '#b8a070', sw: 1.5 }) + L('M16 -26 L30 -36', '#b8864a', 3.5) + E(14, -24, 5, 3, '#b8864a'),
  butter: () => rect(-26, 2, 52, 20, { r: 4, fill: '#d8dde6', stroke: '#9aa2b0', sw: 1.5 }) + P('M-18 4 L-16 -14 L16 -14 L18 4 Z', '#f8e07a', { stroke: '#d8b840', sw: 1.5 }) +
    P('M-16 -14 L16 -14 L12 -20 L-12 -20 Z', '#fff0a8', { stroke: '#d8b840', sw: 1.5 }),
  cheese: () => P('M-28 14 L28 14 L28 -2 L-20 -18 Z', '#f2c440', { stroke: '#b8860a', sw: 2 }) + P('M-28 14 L28 14 L28 20 L-28 20 Z', '#d8a020', { stroke: '#b8860a', sw: 2 }) +
    P('M-28 14 L-28 20', '#d83a2a') + L('M-28 14 L-28 20 M-20 -18 L-28 14', '#c8281a', 2.5) + [[2, 4, 3.5], [14, 6, 2.5], [-10, 6, 2], [10, -2, 2]].map(([x, y, r]) => C(x, y, r, '#d8a020')).join(''),
  potato: () => g(-10, 8, potato(19, 14), { rotate: -20 }) + g(12, -8, potato(17, 13), { rotate: 30 }) + C(2, 14, 2, '#3a8a2a') + C(7, 11, 2, '#3a8a2a'),
  carrot: () => g(0, 0, P('M-30 -6 Q-24 -10 -18 -8 L28 0 L-18 8 Q-24 10 -30 6 Z', '#f28c2a', { stroke: '#c8641a', sw: 1.5 }) +
    L('M-10 -4 l0 3 M4 -2 l0 3 M16 0 l0 2', '#c8641a', 1.5) + L('M-30 0 L-40 -8 M-30 0 L-42 0 M-30 0 L-40 8', '#3a8a2a', 3), { rotate: -30 }),
  basil: () => L('M-2 28 Q0 4 2 -22', '#3a7a2a', 2.5) + [[-1, 18, -40], [0, 6, 40], [1, -6, -40], [2, -16, 40]].map(([x, y, a], k) =>
    g(x, y, P('M0 0 Q10 -8 22 0 Q10 8 0 0 Z', '#2a8a2a', { stroke: '#1a5a1a', sw: 1 }) + L('M2 0 L18 0', '#5aba4a', 1), { rotate: a + (k % 2 ? 0 : 180) })).join(''),
  waffle: () => rect(-26, -20, 52, 40, { r: 6, fill: '#e0a850', stroke: '#a8702a', sw: 2 }) +
    [-13, -4, 5, 14].map((x) => [-10, 0, 10].map((y) => rect(x - 3.5, y - 3.5, 7, 7, { r: 1, fill: '#c88a3a' })).join('')).join('') +
    scatter(18, 12, 14, 206, (x, y) => C(x, y, 1.6, '#ffffff', { opacity: 0.9 })),
  chocolate: () => g(0, 0, rect(-24, -16, 48, 32, { r: 3, fill: '#5a2e14', stroke: '#3a1a08', sw: 2 }) +
    [-16, -4, 8].map((x) => [-8, 4].map((y) => rect(x - 1, y - 3, 12, 10, { r: 1.5, fill: '#6e3a1c', stroke: '#4a220c', sw: 1 })).join('')).join(''), { rotate: -12 }),
  tart: (fill, top) => C(0, 0, 28, '#c8843a', { stroke: '#8a5a20', sw: 2 }) + [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11].map((k) =>
    C(f1(25 * Math.cos(k * Math.PI / 6)), f1(25 * Math.sin(k * Math.PI / 6)), 4, '#d8964a')).join('') + C(0, 0, 21, fill) + (top || ''),
  plumTart: () => SIDE.tart('#f0d090', [0, 1, 2, 3, 4, 5, 6, 7].map((k) => g(f1(12 * Math.cos(k * Math.PI / 4)), f1(12 * Math.sin(k * Math.PI / 4)),
    E(0, 0, 7, 4, '#6a2a5a', { stroke: '#3a0a2a', sw: 1 }), { rotate: k * 45 + 90 })).join('') + C(0, 0, 5, '#7a3a6a')),
  nata: () => SIDE.tart('#f8d870', E(-4, -2, 7, 5, '#7a4010', { opacity: 0.75 }) + E(8, 6, 5, 4, '#8a4a14', { opacity: 0.6 }) + E(-8, 10, 4, 3, '#9a5a1a', { opacity: 0.5 })),
  crispbread: () => g(0, 0, rect(-28, -20, 56, 40, { r: 2, fill: '#d8b070', stroke: '#9a7a3a', sw: 2 }) +
    [-16, -4, 8, 20].map((x) => [-10, 0, 10].map((y) => C(x - 2, y, 1.8, '#9a7a3a')).join('')).join(''), { rotate: 12 }) +
    g(4, 8, rect(-24, -14, 48, 28, { r: 2, fill: '#e0bc80', stroke: '#9a7a3a', sw: 2 }) + [-12, 0, 12].map((x) => [-6, 6].map((y) => C(x, y, 1.8, '#9a7a3a')).join('')).join(''), { rotate: -8 }),
};
// A glass seen a little from above, filled to below its rim.
function glass(drink) {
  return P('M-18 -28 L18 -28 L14 28 L-14 28 Z', '#eef6fc', { stroke: '#98aac0', sw: 2 }) + P('M-16.5 -10 L16.5 -10 L14 26 L-14 26 Z', drink, { opacity: 0.95 }) +
    E(0, -10, 16.5, 4, drink, { stroke: '#98aac0', sw: 0.8 }) + E(0, -28, 18, 4.5, '#f6fbff', { stroke: '#98aac0', sw: 2 }) + L('M-11 -20 L-9 20', '#ffffff', 3, { opacity: 0.8 });
}
// A cup on its saucer seen from above, with a spoon.
function cup(drink) {
  return C(0, 4, 30, '#ffffff', { stroke: '#c8d0dc', sw: 2 }) + L('M18 -2 Q30 -4 30 8 Q30 18 18 14', '#ffffff', 6) + L('M18 -2 Q30 -4 30 8 Q30 18 18 14', '#c8d0dc', 1.5, { opacity: 0.6 }) +
    C(0, 2, 20, '#ffffff', { stroke: '#b8c0cc', sw: 2 }) + C(0, 2, 16, drink) + E(-5, -3, 6, 3, '#ffffff', { opacity: 0.25 }) + L('M-22 24 L-8 12', '#a8b0bc', 3);
}
// A small white bowl, its contents heaped in it.
function bowl(inside) {
  return E(0, 4, 33, 25, '#ffffff', { stroke: '#c8d0dc', sw: 2 }) + E(0, 0, 27, 17, inside);
}
export const SIDE_ITEMS = Object.keys(SIDE).filter((k) => k !== 'tart');
export function side(name) {
  if (!SIDE[name] || name === 'tart') throw new Error(`no table item ${name}`);
  return SIDE[name]();
}

export const DISHES = {
  Allemagne: allemagne, Autriche: autriche, Belgique: belgique, Danemark: danemark, Espagne: espagne,
  Finlande: finlande, France: france, 'Royaume-Uni': royaumeUni, Grèce: grece, Irlande: irlande, Italie: italie,
  Luxembourg: luxembourg, 'Pays-Bas': paysBas, Portugal: portugal, Suède: suede,
};
