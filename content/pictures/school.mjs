// SPDX-License-Identifier: GPL-2.0-or-later
// The objects of the school picture, drawn by our own code. Each is drawn
// around its centre (cx, cy), inside its hot spot's half width hw and half
// height hh (screens.mjs lists them and writes the hot-spot map).
import { rect, circle, starRing, flag, text, f1 } from './lib.mjs';
import { P, L, E, C } from './costumes.mjs';

const g = (x, y, body, o = {}) => `<g transform="translate(${f1(x)} ${f1(y)})${o.rotate ? ` rotate(${o.rotate})` : ''}${o.scale ? ` scale(${o.scale})` : ''}">${body}</g>`;

// Europe's coasts, simplified by hand from well-known places (longitude,
// latitude): the mainland, Great Britain, Ireland and the main islands.
const EUROPE = [
  [[-9, 37], [-6.3, 36.8], [-5.6, 36], [-2, 36.7], [-0.5, 38.3], [-0.3, 39.5], [0.9, 41], [3.2, 41.9], [3.1, 43.1], [4.8, 43.4], [7.4, 43.7],
    [8.9, 44.4], [10.3, 43.5], [12.3, 41.7], [15.6, 40], [15.65, 38], [16.6, 38.5], [17.2, 39.4], [18.5, 40.1], [17, 41.1], [16, 41.9],
    [14, 42.6], [13.6, 43.6], [12.3, 44.5], [12.4, 45.4], [13.7, 45.7], [14.5, 45.3], [15.9, 43.5], [18.1, 42.6], [19.4, 41.8], [19.4, 40.4],
    [20.2, 39.5], [21.1, 38.3], [21.7, 36.8], [22.5, 36.4], [23.7, 37.9], [22.9, 39.4], [22.6, 40.6], [26, 40.8], [26.2, 40.3], [29, 41],
    [28, 43], [28.6, 44.2], [29.7, 45.3], [30.7, 46.5], [33.6, 44.5], [36.6, 45.3], [40, 47.2], [52.6, 47], [52.6, 68.6], [44, 68.5], [40, 66.5], [36, 69], [33, 69.4], [28.5, 70.9], [25.7, 71.1],
    [19, 70], [14.5, 68.5], [12.5, 66], [10.5, 64.5], [5, 62], [5.3, 60.4], [5.6, 58.9], [7, 58], [9, 58.8], [10.6, 59.9], [11.2, 59],
    [11.9, 57.7], [12.9, 55.6], [14.3, 55.5], [16.5, 56.5], [16.6, 57.8], [18.1, 59.3], [17.3, 60.7], [17.5, 62.4], [21, 64.5],
    [22.2, 65.6], [24.3, 65.8], [25.4, 65], [21.5, 63.1], [21.4, 61.5], [22.2, 60.4], [24.9, 60.2], [28, 60.5], [30.2, 59.9], [23.5, 59.3],
    [24, 58.2], [24.1, 57], [21, 56.7], [21.1, 55.7], [19.9, 54.6], [18.6, 54.4], [14.3, 53.9], [11, 54], [10, 54.5], [10.5, 55],
    [10.6, 57.7], [8.6, 57.1], [8.1, 55.5], [8.6, 54.9], [8, 53.6], [6.9, 53.4], [4.8, 53], [4.3, 52.1], [3.6, 51.4], [2.5, 51.1],
    [1.6, 50.9], [1.6, 50.2], [0.1, 49.5], [-1.3, 49.6], [-1.6, 48.6], [-3, 48.8], [-4.7, 48.4], [-4.3, 47.8], [-2.2, 47.2], [-1.2, 46.2],
    [-1.2, 44.6], [-1.8, 43.4], [-3.8, 43.5], [-8, 43.7], [-9.3, 43], [-8.9, 41.9], [-8.6, 41.1], [-9.5, 38.8], [-8.8, 38.5], [-8.9, 37.9]],
  [[-5.7, 50.1], [-3, 50.7], [1.4, 51.2], [1.7, 52.6], [0.3, 53.5], [-1.6, 55.6], [-2, 57.7], [-3.1, 58.6], [-5, 58.6], [-6.2, 56.5],
    [-5.6, 55.3], [-4.8, 54.9], [-3.3, 54.4], [-3, 53.4], [-4.6, 53.3], [-4.1, 52.3], [-5.3, 51.8], [-3.2, 51.4], [-4.2, 51.2]],
  [[-6.2, 53.3], [-6, 52.2], [-8.5, 51.6], [-10.3, 51.9], [-9, 53.2], [-10.1, 54.2], [-7.3, 55.4], [-5.6, 54.6]],
  [[12.4, 37.8], [15.1, 37.1], [15.6, 38.3], [13.3, 38.2]],
  [[8.4, 39], [9.7, 39.2], [9.6, 41], [8.2, 40.9]],
  [[9.4, 41.4], [9.5, 43], [8.6, 42.4]],
  [[23.5, 35.3], [26.3, 35.2], [24, 35.6]],
  [[10.9, 55.3], [12.6, 55.7], [12.3, 56.1], [10.9, 55.8]],
];
// The Danube, and the Alps, which the map's text asks to find.
const DANUBE = [[8.5, 48], [11, 48.7], [16.4, 48.2], [19, 47.5], [20.5, 44.8], [22.5, 44], [25, 43.7], [28, 44.2], [29.7, 45.2]];
const ALPS = [[6.9, 45.8], [8.5, 46.4], [10.2, 46.6], [12, 47], [13.6, 47.2]];
const at = (lon, lat, k) => [(lon - 12) * 0.64 * k, -(lat - 53) * k];
function europe(k) {
  return EUROPE.map((ring) => 'M' + ring.map(([lon, lat]) => at(lon, lat, k).map(f1).join(' ')).join(' L') + ' Z').join(' ');
}
function danubeAndAlps(k) {
  return L('M' + DANUBE.map(([lon, lat]) => at(lon, lat, k).map(f1).join(' ')).join(' L'), '#2a6ad0', 1.2) +
    ALPS.map(([lon, lat]) => { const [x, y] = at(lon, lat, k); return P(`M${f1(x - 2.6)} ${f1(y + 2)} L${f1(x)} ${f1(y - 2.6)} L${f1(x + 2.6)} ${f1(y + 2)} Z`, '#8a6a4a'); }).join('');
}

const DRAW = {
  // The European flag on the wall.
  euflag: (hw, hh) => rect(-36, -25, 72, 50, { r: 3, fill: '#1f4fbf', stroke: '#8a5a2a', sw: 4 }) + starRing(0, 0, 15, 3.4),
  // The wall clock at half past eight: one hour hand between 8 and 9, one
  // minute hand on the 6.
  clock: () => {
    let s = C(0, 0, 26, '#ffffff', { stroke: '#5a3a2a', sw: 5 });
    for (let k = 0; k < 12; k++) {
      const a = (k * Math.PI) / 6;
      s += L(`M${f1(19 * Math.sin(a))} ${f1(-19 * Math.cos(a))} L${f1((k % 3 ? 21 : 17) * Math.sin(a))} ${f1(-(k % 3 ? 21 : 17) * Math.cos(a))}`, '#333', k % 3 ? 1.2 : 2.5);
    }
    const hour = ((8.5 * 30) * Math.PI) / 180;
    s += L(`M0 0 L${f1(11 * Math.sin(hour))} ${f1(-11 * Math.cos(hour))}`, '#222', 3.5);
    s += L('M0 0 L0 17', '#222', 2);
    return s + C(0, 0, 2.5, '#c42020');
  },
  // The school bell of the break, on its bracket.
  bell: () => rect(-3, -30, 6, 10, { fill: '#6a4a2a' }) + rect(-16, -24, 32, 5, { r: 2, fill: '#6a4a2a' }) +
    P('M-16 12 Q-16 -20 0 -20 Q16 -20 16 12 L20 18 L-20 18 Z', '#e8b830', { stroke: '#a87810', sw: 2 }) + L('M-10 -6 Q-8 -14 -2 -16', '#fff2a0', 3) +
    C(0, 22, 5, '#a87810') + L('M18 -14 q6 4 6 12 M22 -20 q8 6 8 18', '#5a3a2a', 1.8),
  // A holiday poster: the sea, the sun, a sunshade on the sand.
  vacances: () => rect(-32, -30, 64, 60, { r: 3, fill: '#ffffff', stroke: '#8a5a2a', sw: 3 }) + rect(-28, -26, 56, 30, { fill: '#8ad0f8' }) +
    C(16, -16, 7, '#ffd21f') + rect(-28, 4, 56, 10, { fill: '#2a8ad0' }) + L('M-28 6 q7 -3 14 0 t14 0 t14 0 t14 0', '#ffffff', 1.2) +
    rect(-28, 14, 56, 12, { fill: '#f4d890' }) + L('M-8 24 L-2 -6', '#6a4a2a', 1.8) + P('M-18 -4 Q-4 -16 12 -6 Z', '#e23b3b') +
    P('M-10 -8 Q-4 -14 2 -9 Z', '#ffffff'),
  // Books on the shelf.
  books: () => [['#c84a3a', -26, 46], ['#3a6ab8', -16, 52], ['#e8b830', -6, 44], ['#3a8a4a', 4, 50]].map(([c, x, h]) =>
    rect(x, 26 - h, 9, h, { r: 1.5, fill: c, stroke: '#2a2a2a', sw: 1 }) + rect(x + 1.5, 30 - h, 6, 3, { fill: '#ffffff', opacity: 0.6 })).join('') +
    g(22, 14, rect(-10, -12, 20, 24, { r: 1.5, fill: '#8a4ab8', stroke: '#2a2a2a', sw: 1 }), { rotate: 14 }),
  // The wall map of Europe, hanging from its rod.
  carte: () => rect(-42, -34, 84, 70, { fill: '#cfe8f8', stroke: '#f4ecd8', sw: 3 }) + rect(-46, -38, 92, 6, { r: 3, fill: '#8a5a2a' }) +
    rect(-46, 34, 92, 5, { r: 2.5, fill: '#8a5a2a' }) + `<path d="${europe(1.85)}" transform="translate(-6 2)" fill="#8cc06a" stroke="#4a7a3a" stroke-width="0.8" stroke-linejoin="round"/>` +
    g(-6, 2, danubeAndAlps(1.85)) +
    L('M-46 -38 L0 -48 L46 -38', '#5a3a2a', 1.2),
  // Speech bubbles, each with a flag: languages.
  langues: () => [[-14, -14, 'gb', '#ffffff'], [16, -2, 'de', '#fff6cc'], [-10, 20, 'es', '#e2ecff']].map(([x, y, code, fill]) =>
    g(x, y, P('M-18 -12 Q-18 -16 -14 -16 L14 -16 Q18 -16 18 -12 L18 6 Q18 10 14 10 L-4 10 L-12 18 L-10 10 L-14 10 Q-18 10 -18 6 Z', fill, { stroke: '#4a6a9a', sw: 1.5 }) +
      flag(code, -10, -12, 20, 15, '#333', 0.6))).join(''),
  // The computer on the desk.
  ordinateur: () => rect(-30, -32, 60, 46, { r: 5, fill: '#e8e4d8', stroke: '#8a8a80', sw: 2 }) + rect(-24, -26, 48, 32, { r: 2, fill: '#3a7ad8' }) +
    P('M-20 -22 L0 -22 L-20 -4 Z', '#ffffff', { opacity: 0.25 }) + rect(-8, 14, 16, 8, { fill: '#c8c4b8' }) +
    rect(-34, 24, 56, 9, { r: 2, fill: '#f4f0e6', stroke: '#8a8a80', sw: 1.5 }) + L('M-30 28.5 L18 28.5', '#b8b4a8', 2, { dash: '3 2' }) +
    E(30, 28, 5, 7, '#f4f0e6', { stroke: '#8a8a80', sw: 1.5 }),
  // The pencil case with pencils, a ruler and a rubber.
  trousse: () => g(0, 6, rect(-30, -10, 60, 26, { r: 10, fill: '#3a8ab8', stroke: '#1a5a88', sw: 2 }) + L('M-26 -4 L26 -4', '#e8e8e8', 2, { dash: '2 2' })) +
    g(-10, -10, rect(-3, -24, 6, 30, { fill: '#f2c420', stroke: '#a88010', sw: 1 }) + P('M-3 -24 L0 -31 L3 -24 Z', '#f4d8a8'), { rotate: -14 }) +
    g(6, -10, rect(-3, -24, 6, 30, { fill: '#e23b3b', stroke: '#8a1a1a', sw: 1 }) + P('M-3 -24 L0 -31 L3 -24 Z', '#f4d8a8'), { rotate: 8 }) +
    g(20, -4, rect(-9, -5, 18, 10, { r: 2, fill: '#f4a0b0', stroke: '#b86070', sw: 1 })),
  // A football.
  sport: () => {
    let s = C(0, 0, 28, '#ffffff', { stroke: '#2a2a2a', sw: 2 });
    const pent = (x, y, r) => P([0, 1, 2, 3, 4].map((k) => `${k ? 'L' : 'M'}${f1(x + r * Math.sin((k * 2 * Math.PI) / 5))} ${f1(y - r * Math.cos((k * 2 * Math.PI) / 5))}`).join(' ') + ' Z', '#2a2a2a');
    s += pent(0, 0, 9);
    for (let k = 0; k < 5; k++) {
      const a = (k * 2 * Math.PI) / 5;
      s += L(`M${f1(9 * Math.sin(a))} ${f1(-9 * Math.cos(a))} L${f1(18 * Math.sin(a))} ${f1(-18 * Math.cos(a))}`, '#2a2a2a', 1.5);
      s += pent(24 * Math.sin(a), -24 * Math.cos(a), 6);
    }
    return s + E(-10, -14, 6, 3, '#ffffff', { opacity: 0.6 });
  },
  // The canteen's tray: a plate of food, a fork and a glass of water.
  cantine: () => rect(-36, -26, 72, 52, { r: 6, fill: '#e8a060', stroke: '#a86a30', sw: 2 }) + C(-6, 0, 19, '#ffffff', { stroke: '#c8ccd4', sw: 2 }) +
    E(-12, 2, 7, 5, '#f2d88a') + C(0, -4, 5, '#3a8a2a') + E(-2, 8, 8, 4, '#a8582a') + L('M20 -18 L20 20', '#9aa0a8', 2.5) + L('M17 -18 L17 -8 M23 -18 L23 -8', '#9aa0a8', 1.5) +
    rect(-34, -22, 10, 18, { r: 2, fill: '#d8eef8', stroke: '#8ab0c8', sw: 1.2 }),
  // The school report: a sheet with lines, marks and a star.
  bulletin: () => g(0, 0, rect(-24, -30, 48, 60, { r: 2, fill: '#ffffff', stroke: '#8a8a9a', sw: 1.5 }) + rect(-24, -30, 48, 10, { fill: '#3a6ab8' }) +
    [-12, -4, 4, 12, 20].map((y) => L(`M-18 ${y} L8 ${y}`, '#b8c0d0', 2) + C(15, y, 2.8, '#3aa845')).join('') , { rotate: 6 }) +
    g(16, 22, `<polygon points="0,-9 2.6,-2.8 9,-2.8 3.8,1.2 5.6,7.5 0,3.6 -5.6,7.5 -3.8,1.2 -9,-2.8 -2.6,-2.8" fill="#ffd21f" stroke="#a88010" stroke-width="1"/>`),
  // The teacher, beside the blackboard, pointing at it.
  maitre: () => {
    let s = rect(-12, 10, 9, 30, { fill: '#3a3a4a' }) + rect(3, 10, 9, 30, { fill: '#3a3a4a' }) + E(-7, 40, 8, 4, '#2a1a10') + E(7, 40, 8, 4, '#2a1a10');
    s += L('M-16 -14 Q-30 -18 -38 -30', '#6a8a5a', 9) + C(-39, -31, 5, '#ffd9b8') + L('M-40 -32 L-52 -40', '#8a5a2a', 2.5);
    s += L('M16 -14 Q22 0 18 12', '#6a8a5a', 9) + C(18, 14, 5, '#ffd9b8');
    s += P('M-18 -18 Q0 -24 18 -18 L16 14 L-16 14 Z', '#6a8a5a') + P('M-6 -20 L0 -10 L6 -20 Z', '#ffffff') + L('M0 -10 L0 12', '#4a6a3a', 1.2);
    s += rect(-4, -26, 8, 6, { fill: '#ffd9b8' }) + C(0, -36, 13, '#ffd9b8') + P('M-13 -38 Q-12 -52 0 -52 Q12 -52 13 -38 Q8 -44 0 -44 Q-8 -44 -13 -38 Z', '#6a4a2a');
    s += C(-5, -36, 4, 'none', { stroke: '#2a2a2a', sw: 1.2 }) + C(5, -36, 4, 'none', { stroke: '#2a2a2a', sw: 1.2 }) + L('M-1 -36 L1 -36', '#2a2a2a', 1.2) +
      C(-5, -36, 1.3, '#2a2a2a') + C(5, -36, 1.3, '#2a2a2a') + L('M-4 -29 Q0 -26 4 -29', '#8a3a2a', 1.5);
    return g(30, 4, s);
  },
  // A uniform on its coat hook: a blazer over a shirt and tie.
  uniforme: () => L('M0 -30 L0 -24 M-14 -20 Q0 -30 14 -20', '#5a5a5a', 2) +
    P('M-22 -18 Q0 -24 22 -18 L24 28 L-24 28 Z', '#2a3a6a') + P('M-8 -20 L0 4 L8 -20 Z', '#ffffff') + P('M-2 -16 L2 -16 L3 6 L0 10 L-3 6 Z', '#c42020') +
    P('M-22 -18 L-30 20 L-24 22 Z M22 -18 L30 20 L24 22 Z', '#2a3a6a') + P('M10 4 L18 4 L18 12 Q14 16 10 12 Z', '#e8c040'),
  // The satchel: a school bag with its flap and buckles.
  cartable: () => rect(-30, -22, 60, 50, { r: 8, fill: '#b8402a', stroke: '#6a1a10', sw: 2 }) + L('M-16 -22 Q-16 -38 0 -38 Q16 -38 16 -22', '#6a1a10', 4) +
    P('M-30 -14 Q0 -6 30 -14 L30 8 Q0 16 -30 8 Z', '#d8583a', { stroke: '#6a1a10', sw: 1.5 }) + rect(-14, 4, 8, 10, { r: 1, fill: '#e8c040' }) + rect(6, 4, 8, 10, { r: 1, fill: '#e8c040' }),
};

export function drawSchoolObject(what, cx, cy, hw, hh) { return g(cx, cy, DRAW[what](hw, hh)); }
// The blackboard behind the teacher, with a sum written in chalk.
export function blackboard() {
  return rect(116, 96, 142, 92, { r: 4, fill: '#2f5a3f', stroke: '#8a5a2a', sw: 5 }) + rect(120, 182, 134, 4, { fill: '#8a5a2a' }) +
    text(124, 146, '2 + 3 = 5', { size: 13, fill: '#f4f4f4', bold: false, anchor: 'start' }) +
    text(124, 170, '10 - 4 = 6', { size: 13, fill: '#f4f4f4', bold: false, anchor: 'start' }) + rect(226, 178, 12, 4, { fill: '#ffffff' });
}
