// SPDX-License-Identifier: GPL-2.0-or-later
// The children in traditional dress of the costumes screen: two per state,
// each drawn from its own garments (not one doll recoloured), in a 100 x 220
// box: head round (50, 36), shoulders at y 58, waist 104, feet at y 208.
import { rect, circle, f1 } from './lib.mjs';

const SKIN = '#ffd9b8';

// ------------------------------------------------------------ primitives
const attrs = (o) => (o.stroke ? ` stroke="${o.stroke}" stroke-width="${o.sw || 1}" stroke-linejoin="round"` : '') +
  (o.opacity !== undefined ? ` opacity="${o.opacity}"` : '');
export const P = (d, fill, o = {}) => `<path d="${d}" fill="${fill}"${attrs(o)}/>`;
export const L = (d, stroke, w, o = {}) => `<path d="${d}" fill="none" stroke="${stroke}" stroke-width="${w}" stroke-linecap="${o.cap || 'round'}" stroke-linejoin="round"${o.dash ? ` stroke-dasharray="${o.dash}"` : ''}${o.opacity !== undefined ? ` opacity="${o.opacity}"` : ''}/>`;
export const E = (cx, cy, rx, ry, fill, o = {}) => `<ellipse cx="${f1(cx)}" cy="${f1(cy)}" rx="${f1(rx)}" ry="${f1(ry)}" fill="${fill}"${attrs(o)}/>`;
export const C = (cx, cy, r, fill, o = {}) => circle(cx, cy, r, { fill, ...o });

// An arm from the shoulder to the hand, bent a little outwards; sleeve is
// the garment's colour over the arm (to the wrist, or short to the elbow).
function arm(side, hx, hy, sleeve, o = {}) {
  const sx = side < 0 ? 31 : 69, sy = 62;
  const mx = (sx + hx) / 2 + side * 5, my = (sy + hy) / 2;
  const w = o.width || 11;
  let s = L(`M${sx} ${sy} Q${f1(mx)} ${f1(my)} ${hx} ${hy}`, o.skinArm ? SKIN : sleeve, w);
  if (o.skinArm) s += L(`M${sx} ${sy} Q${f1(sx + (mx - sx) * 0.9)} ${f1(sy + (my - sy) * 0.9)} ${f1(mx)} ${f1(my)}`, sleeve, w + 3);
  if (o.cuff) s += C(hx + (sx - hx) * 0.12, hy + (sy - hy) * 0.12, w / 2 + 1, o.cuff);
  return s + C(hx, hy, 6, SKIN);
}
const arms = (sleeve, o = {}) => arm(-1, o.lx ?? 16, o.ly ?? 106, sleeve, o) + arm(1, o.rx ?? 84, o.ry ?? 106, sleeve, o);

const legs = (c = SKIN, top = 150) => rect(38, top, 9, 206 - top, { fill: c }) + rect(53, top, 9, 206 - top, { fill: c });

function shoes(kind = 'shoe', c = '#3a2a1a') {
  if (kind === 'clog') {
    return P('M28 205 Q28 196 40 197 L48 199 L48 212 L31 212 Q26 210 28 205 Z', c, { stroke: '#8a6a2a' }) +
      P('M72 205 Q72 196 60 197 L52 199 L52 212 L69 212 Q74 210 72 205 Z', c, { stroke: '#8a6a2a' });
  }
  if (kind === 'boot') return rect(36, 186, 13, 22, { r: 3, fill: c }) + rect(51, 186, 13, 22, { r: 3, fill: c }) + E(40, 208, 10, 5, c) + E(60, 208, 10, 5, c);
  if (kind === 'pompom') {
    // Red shoes turned up at the toe, with a big black pompom.
    return P('M46 203 Q44 212 34 212 Q27 211 26 205 Q30 206 33 202 Z', c) + P('M54 203 Q56 212 66 212 Q73 211 74 205 Q70 206 67 202 Z', c) +
      C(25, 204, 5, '#111111') + C(75, 204, 5, '#111111');
  }
  if (kind === 'upturned') {
    // Reindeer leather shoes with the pointed toe turned up, tied with bands.
    return P('M48 200 L48 212 L32 212 Q26 211 25 202 Q29 207 36 203 L38 198 Z', c) + P('M52 200 L52 212 L68 212 Q74 211 75 202 Q71 207 64 203 L62 198 Z', c) +
      rect(37, 196, 12, 4, { fill: '#d8202a' }) + rect(51, 196, 12, 4, { fill: '#d8202a' });
  }
  if (kind === 'buckle') return E(41, 208, 9, 5, c) + E(59, 208, 9, 5, c) + rect(38, 203, 6, 4, { fill: '#e8d070' }) + rect(56, 203, 6, 4, { fill: '#e8d070' });
  return E(41, 208, 9, 5, c) + E(59, 208, 9, 5, c);
}

// Hair behind the head.
function hairBack(style, c) {
  if (style === 'long') return P('M28 36 Q26 80 34 86 L66 86 Q74 80 72 36 Z', c);
  if (style === 'braids') {
    return L('M29 40 Q22 70 27 92', c, 9) + L('M71 40 Q78 70 73 92', c, 9) +
      L('M25 52 L32 56 M24 64 L31 68 M25 76 L32 80 M75 52 L68 56 M76 64 L69 68 M75 76 L68 80', '#000000', 1, { opacity: 0.25 });
  }
  if (style === 'bun') return C(50, 13, 10, c);
  if (style === 'shoulder') return P('M29 36 Q27 62 33 66 L67 66 Q73 62 71 36 Z', c);
  return '';
}
// The face: no one in particular, the same for every child.
function face(skin = SKIN) {
  return rect(45, 52, 10, 8, { fill: skin }) + C(50, 36, 21, skin) +
    C(42.5, 37, 2.4, '#2a2a2a') + C(57.5, 37, 2.4, '#2a2a2a') +
    C(38, 44, 3.5, '#ff8a8a', { opacity: 0.55 }) + C(62, 44, 3.5, '#ff8a8a', { opacity: 0.55 }) +
    L('M43.5 45 Q50 51 56.5 45', '#8a3a2a', 2);
}
function hairFront(style, c) {
  if (style === 'none') return '';
  if (style === 'crown') return P('M29 34 Q30 13 50 14 Q70 13 71 34 Q64 24 50 25 Q37 24 29 34 Z', c) + L('M30 24 Q50 8 70 24', c, 7) + L('M33 22 Q50 10 67 22', '#000000', 1, { opacity: 0.2, dash: '3 3' });
  if (style === 'fringe') return P('M29 34 Q30 13 50 14 Q70 13 71 34 Q68 26 60 27 Q56 22 50 27 Q44 22 38 27 Q32 26 29 34 Z', c);
  return P('M29 34 Q30 13 50 14 Q70 13 71 34 Q64 24 50 25 Q37 24 29 34 Z', c);
}

// A child: parts drawn from the back to the front.
function kid(p) {
  const h = p.hair || { style: 'short', c: '#7a4a21' };
  return (p.back || '') + hairBack(h.style, h.c) + (p.legs ?? legs()) + (p.feet ?? shoes()) + (p.lower || '') +
    (p.arms || '') + (p.body || '') + (p.front || '') + face() + hairFront(h.style, h.c) + (p.hat || '') + (p.hold || '');
}

const TORSO = 'M30 58 Q50 52 70 58 L70 108 L30 108 Z';
const torso = (c, o) => P(TORSO, c, o);
const skirt = (c, bottom = 172, flare = 16) => P(`M31 102 L69 102 L${50 + 34 + (flare - 16)} ${bottom} Q50 ${bottom + 8} ${50 - 34 - (flare - 16)} ${bottom} Z`, c);
const trousers = (c, bottom = 200) => rect(34, 102, 15, bottom - 102, { fill: c }) + rect(51, 102, 15, bottom - 102, { fill: c }) + rect(34, 102, 32, 14, { fill: c });
const breeches = (c, bottom = 160) => P(`M33 102 L67 102 L68 ${bottom} L52 ${bottom} L50 124 L48 ${bottom} L32 ${bottom} Z`, c);
const buttons = (x, y0, n, step, c = '#e8d070', r = 1.6) => Array.from({ length: n }, (_, k) => C(x, y0 + k * step, r, c)).join('');
const dots = (pts, r, c) => pts.map(([x, y]) => C(x, y, r, c)).join('');

// --------------------------------------------------------------- states
// Germany, the Black Forest: the Bollenhut, a white straw hat with red
// woollen pompoms, over a black dress; the man's long black coat, red
// waistcoat and wide black hat.
const allemagne = [
  kid({
    hair: { style: 'braids', c: '#d9a640' },
    legs: legs('#1a1a1a'),
    feet: shoes('buckle', '#111111'),
    lower: skirt('#1a1a1a', 176) + P('M38 102 L62 102 L66 168 L34 168 Z', '#2e2e3a'),
    arms: arms('#ffffff', { width: 12, cuff: '#ffffff' }) + C(31, 62, 9, '#ffffff') + C(69, 62, 9, '#ffffff'),
    body: torso('#1a1a1a') + P('M38 62 L62 62 L58 100 L42 100 Z', '#3a2a5a') +
      dots([[45, 70], [55, 70], [50, 78], [45, 86], [55, 86], [50, 94]], 2.3, '#e8c040') + dots([[50, 70], [45, 78], [55, 78], [50, 86]], 1.6, '#d8202a'),
    front: P('M36 56 Q50 66 64 56 L64 60 Q50 70 36 60 Z', '#111111'),
    hat: E(50, 17, 30, 6.5, '#f6f0dc', { stroke: '#c8b88a' }) + rect(40, 5, 20, 12, { r: 4, fill: '#f6f0dc', stroke: '#c8b88a' }) +
      dots([[29, 13], [40, 12], [50, 11], [60, 12], [71, 13], [35, 4], [50, 1], [65, 4], [44, -5], [56, -5]], 6.2, '#d8202a') +
      dots([[29, 13], [40, 12], [50, 11], [60, 12], [71, 13], [35, 4], [50, 1], [65, 4], [44, -5], [56, -5]].map(([x, y]) => [x - 2, y - 2]), 1.8, '#ff7070'),
  }),
  kid({
    hair: { style: 'short', c: '#6a4a2a' },
    legs: legs('#ffffff', 150),
    feet: shoes('buckle', '#111111'),
    lower: breeches('#1a1a1a', 156),
    arms: arms('#1a1a1a', { cuff: '#ffffff' }),
    body: torso('#ffffff') + P('M36 60 L64 60 L64 108 L36 108 Z', '#c42020') + buttons(45, 66, 5, 8) + buttons(55, 66, 5, 8) +
      P('M30 58 L40 58 L42 150 L26 146 Z M70 58 L60 58 L58 150 L74 146 Z', '#1a1a1a'),
    front: P('M42 56 L50 66 L58 56 Z', '#ffffff'),
    hat: E(50, 18, 31, 6, '#111111') + P('M37 18 Q37 4 50 4 Q63 4 63 18 Z', '#111111') + rect(37, 13, 26, 3, { fill: '#c42020' }),
  }),
];

// Austria, Tyrol: the Dirndl with its laced bodice and apron; the grey
// "Loden" jacket with its green collar and horn buttons, over leather
// shorts, and the felt hat with a tuft.
const autriche = [
  kid({
    hair: { style: 'crown', c: '#6a3a1a' },
    feet: shoes('shoe', '#2a1a10'),
    lower: skirt('#2a3f8f', 170) + dots([[30, 120], [44, 140], [62, 124], [70, 152], [26, 156], [50, 162], [38, 128]], 2, '#f6e8f0') +
      P('M38 102 L62 102 L65 160 L35 160 Z', '#f29ab8') + L('M38 106 L62 106', '#c8507a', 3) + L('M50 104 L44 118 M50 104 L56 118', '#c8507a', 2.5),
    arms: arms(SKIN) + C(31, 62, 9, '#ffffff') + C(69, 62, 9, '#ffffff'),
    body: torso('#ffffff') + P('M33 66 L67 66 L68 104 L32 104 Z', '#1f5a32') + L('M44 72 L56 78 L44 84 L56 90 L44 96 L56 100', '#e0e0e0', 1.4) +
      dots([[44, 72], [44, 84], [44, 96], [56, 78], [56, 90]], 1.2, '#e8d070'),
    front: P('M38 56 Q50 68 62 56 Z', '#ffffff'),
  }),
  kid({
    hair: { style: 'short', c: '#3a2a1a' },
    legs: legs(SKIN, 150) + rect(37, 168, 11, 32, { fill: '#d8d2c0' }) + rect(52, 168, 11, 32, { fill: '#d8d2c0' }),
    feet: shoes('shoe', '#5a3412'),
    lower: breeches('#7a5030', 150) + L('M36 126 Q40 132 36 140 M64 126 Q60 132 64 140', '#4a2a10', 1.5) +
      P('M40 108 L60 108 L60 120 L40 120 Z', '#6a4020'),
    arms: arms('#8a8a86', { cuff: '#2f6a3a' }),
    body: torso('#ffffff') + L('M42 58 L42 104 M58 58 L58 104', '#5a3412', 4) + P('M42 74 L58 74 L58 82 L42 82 Z', '#5a3412') +
      dots([[46, 78], [54, 78]], 1.4, '#8ac070') +
      P('M30 58 L40 58 L40 112 L30 112 Z M70 58 L60 58 L60 112 L70 112 Z', '#8a8a86') +
      P('M32 58 L42 58 L40 76 Z M68 58 L58 58 L60 76 Z', '#2f6a3a') + dots([[36, 84], [36, 96], [64, 84], [64, 96]], 1.8, '#6a4a2a'),
    hat: E(50, 19, 28, 5, '#3e4a2e') + P('M34 19 Q36 2 50 3 Q64 2 66 19 Z', '#3e4a2e') + rect(34, 14, 32, 4, { fill: '#1a2a12' }) +
      P('M64 14 Q70 -4 62 -10 Q66 2 60 14 Z', '#e8e0d0', { stroke: '#8a7a6a', sw: 0.8 }),
  }),
];

// Belgium, Binche: a Gille of the carnival, in linen covered with little
// lions, lace at the neck and wrists, bells at the belt, clogs, and the tall
// hat of white ostrich feathers; beside him a girl with one of the oranges
// the Gilles throw.
function lions(pts) {
  return pts.map(([x, y], k) => {
    const c = ['#c42020', '#1a1a1a', '#e0a020'][k % 3];
    return C(x, y, 2.6, c) + L(`M${x + 2} ${y + 1} q3 1 3 -3`, c, 1) + C(x - 2, y - 2, 1.4, c);
  }).join('');
}
const belgique = [
  kid({
    hair: { style: 'shoulder', c: '#6a3a1a' },
    legs: legs('#3a3a4a', 150),
    feet: shoes('boot', '#5a3412'),
    lower: skirt('#3a3a4a', 150, 12),
    arms: arm(-1, 16, 106, '#2a8a8a') + arm(1, 80, 84, '#2a8a8a'),
    body: torso('#2a8a8a') + L('M50 58 L50 108', '#1a6a6a', 1.5) + buttons(54, 66, 4, 10, '#1a4a4a', 1.8) +
      P('M36 56 Q50 64 64 56 L66 62 Q50 72 34 62 Z', '#f0e6c8'),
    hold: C(80, 76, 7.5, '#f28c1e') + C(78, 73, 2, '#ffc070') + P('M80 68 q3 -4 6 -3 q-2 4 -6 3 Z', '#3aa845'),
  }),
  kid({
    hair: { style: 'none', c: '#6a3a1a' },
    legs: legs('#f2e6b8', 150) + lions([[42, 172], [58, 182]]),
    feet: shoes('clog', '#8a5a2a'),
    lower: P('M30 102 L70 102 L68 152 L32 152 Z', '#f2e6b8') + lions([[38, 116], [56, 126], [44, 140], [62, 144]]) +
      L('M30 106 L70 106', '#8a5a2a', 5) + dots([[34, 110], [42, 111], [50, 111], [58, 111], [66, 110]], 2.6, '#e8c040'),
    arms: arms('#f2e6b8', { width: 13, cuff: '#ffffff', rx: 84, ry: 92 }),
    body: P('M26 62 Q50 48 74 62 Q80 86 70 108 L30 108 Q20 86 26 62 Z', '#f2e6b8') + lions([[40, 74], [58, 72], [50, 90], [36, 96], [64, 94]]),
    front: P('M32 56 Q50 70 68 56 L70 62 Q50 78 30 62 Z', '#ffffff', { stroke: '#c9ced6', sw: 0.8 }) +
      L('M34 60 Q50 72 66 60', '#c9ced6', 0.8, { dash: '2 2' }),
    hat: [[36, 6, 11], [64, 6, 11], [28, -8, 12], [72, -8, 12], [30, -24, 13], [70, -24, 13], [36, -40, 13], [64, -40, 13],
      [44, -54, 12], [58, -56, 12], [50, -66, 10], [50, -10, 16], [50, -32, 16], [50, -48, 14]].map(([x, y, r]) =>
      C(x, y, r, '#ffffff', { stroke: '#c8ccd6', sw: 1 }) + L(`M${x - r * 0.5} ${y + r * 0.2} q${r * 0.5} ${-r * 0.5} ${r} 0`, '#dfe2ea', 1.2)).join('') +
      rect(30, 12, 40, 11, { r: 3, fill: '#f4f0e4', stroke: '#c0c6d0' }) + L('M32 17 L68 17', '#c42020', 1.5),
    hold: P('M74 96 L96 96 L92 112 L78 112 Z', '#b58a4a', { stroke: '#7a5020' }) + dots([[79, 93], [86, 91], [93, 93]], 4, '#f28c1e'),
  }),
];

// Denmark: simple, comfortable clothes in light tones, against the wind and
// the cold rain: a long rain coat and rubber boots, a thick light jumper.
const danemark = [
  kid({
    hair: { style: 'shoulder', c: '#e8c878' },
    legs: legs('#8aa0b8', 150),
    feet: shoes('boot', '#6a8aa8'),
    lower: P('M30 102 L70 102 L76 170 L24 170 Z', '#e8e2d0') + L('M50 104 L50 168', '#c8c0a8', 1.5) + buttons(53, 112, 5, 11, '#a89a80', 1.8),
    arms: arm(-1, 16, 106, '#e8e2d0', { cuff: '#c8c0a8' }) + arm(1, 78, 76, '#e8e2d0', { cuff: '#c8c0a8' }),
    body: torso('#e8e2d0') + P('M30 58 L38 58 L38 106 L30 106 Z M70 58 L62 58 L62 106 L70 106 Z', '#dcd4be'),
    back: P('M26 50 Q50 30 74 50 L70 62 Q50 52 30 62 Z', '#dcd4be'),
    front: P('M38 56 Q50 62 62 56 L62 60 Q50 66 38 60 Z', '#c8c0a8'),
    hold: L('M78 80 L66 -2', '#5a5a5a', 2.2) + L('M78 80 q1 6 6 4', '#5a5a5a', 2.2) + P('M26 6 Q60 -40 100 2 Q92 -2 84 4 Q76 -4 66 2 Q56 -4 46 4 Q36 -2 26 6 Z', '#9ec8e8', { stroke: '#6a98c0' }) + C(64, -16, 2, '#6a98c0'),
  }),
  kid({
    hair: { style: 'fringe', c: '#f0d890' },
    legs: legs('#c8d4e0', 150),
    feet: shoes('shoe', '#8a7a6a'),
    lower: trousers('#c8d4e0', 204),
    arms: arms('#f2f0ea', { width: 13, cuff: '#dcdad0' }),
    body: P('M28 58 Q50 50 72 58 L72 110 L28 110 Z', '#f2f0ea') + rect(28, 102, 44, 8, { fill: '#dcdad0' }) +
      [0, 1, 2, 3, 4].map((k) => P(`M${32 + k * 8} 72 l4 -5 l4 5 l-4 5 Z`, '#9ab0c8')).join('') + L('M30 80 L70 80', '#9ab0c8', 1.5),
    front: P('M34 54 Q50 66 66 54 L66 62 Q50 74 34 62 Z', '#a8c0d8') + P('M58 60 L66 60 L64 84 L58 84 Z', '#a8c0d8'),
    hat: P('M29 30 Q28 8 50 8 Q72 8 71 30 Z', '#b8c8d8') + rect(28, 25, 44, 7, { r: 3, fill: '#a0b4c8' }) + C(50, 7, 5, '#e8eef4'),
  }),
];

// Spain, Andalusia at the feria: the flamenco dress, long and full of
// flounces, with a fringed shawl and a flower in the hair; the flat hat with
// a wide brim and the short jacket.
const espagne = [
  kid({
    hair: { style: 'bun', c: '#2a1a10' },
    legs: '',
    feet: shoes('shoe', '#1a1a1a'),
    lower: P('M34 100 L66 100 L70 140 L30 140 Z', '#1f8a7a') +
      P('M30 136 Q50 144 70 136 L80 162 Q50 172 20 162 Z', '#1f8a7a', { stroke: '#ffffff', sw: 1.5 }) +
      P('M20 160 Q50 170 80 160 L90 190 Q50 202 10 190 Z', '#1f8a7a', { stroke: '#ffffff', sw: 1.5 }) +
      P('M10 188 Q50 200 90 188 L94 204 Q50 214 6 204 Z', '#1f8a7a', { stroke: '#ffffff', sw: 1.5 }) +
      dots([[40, 112], [58, 118], [48, 128], [36, 152], [62, 150], [28, 178], [50, 180], [72, 176], [18, 198], [84, 196], [50, 202]], 2.6, '#ffffff'),
    arms: arm(-1, 16, 104, '#1f8a7a') + arm(1, 80, 18, '#1f8a7a'),
    body: torso('#1f8a7a') + dots([[40, 76], [58, 82], [48, 96]], 2.6, '#ffffff'),
    front: P('M28 60 Q50 54 72 60 L54 100 L50 104 L46 100 Z', '#f4ecd8') +
      L('M30 62 L28 70 M36 74 L34 82 M42 86 L40 94 M64 74 L66 82 M58 86 L60 94 M70 62 L72 70', '#d8c8a0', 1.5),
    hat: C(36, 22, 6, '#d8202a') + C(33, 19, 3.5, '#f05050') + C(40, 25, 3, '#f05050') + P('M28 26 q-4 4 -2 8 q4 -2 4 -6 Z', '#3aa845') +
      C(29, 44, 3, '#e8c040'),
  }),
  kid({
    hair: { style: 'short', c: '#2a1a10' },
    legs: '',
    feet: shoes('boot', '#1a1a1a'),
    lower: rect(34, 96, 15, 102, { fill: '#3a3a46' }) + rect(51, 96, 15, 102, { fill: '#3a3a46' }) + rect(34, 96, 32, 16, { fill: '#3a3a46' }) +
      L('M34 110 L66 110', '#1a1a1a', 2),
    arms: arms('#6a6a74', { cuff: '#ffffff' }),
    body: torso('#ffffff') + P('M30 58 L42 58 L40 94 L30 94 Z M70 58 L58 58 L60 94 L70 94 Z', '#6a6a74') +
      buttons(44, 70, 3, 8, '#1a1a1a', 1.3),
    hat: E(50, 17, 34, 5.5, '#1a1a1a') + rect(36, 3, 28, 14, { fill: '#1a1a1a' }) + E(50, 3, 14, 3, '#2a2a2a') + rect(36, 12, 28, 3, { fill: '#4a4a4a' }),
  }),
];

// Finland: the national costume (a striped skirt, an embroidered waistcoat, a
// cap) and, in the far North, the Sami dress: a blue tunic edged with red and
// yellow, and reindeer leather shoes with the toe turned up.
const finlande = [
  kid({
    hair: { style: 'braids', c: '#f0d080' },
    feet: shoes('shoe', '#1a1a1a'),
    lower: skirt('#d84a2a', 172) + [0, 1, 2, 3, 4, 5, 6, 7].map((k) => P(`M${34 + k * 4} 102 L${22 + k * 8} 172 L${26 + k * 8} 172 L${36 + k * 4} 102 Z`, ['#1a4a2a', '#e8c040', '#1a1a1a', '#e8c040'][k % 4])).join(''),
    arms: arms('#ffffff', { cuff: '#ffffff' }),
    body: torso('#ffffff') + P('M33 66 L67 66 L68 104 L32 104 Z', '#1a2a5a') +
      [[40, 74], [60, 74], [40, 90], [60, 90], [50, 82], [50, 98]].map(([x, y]) => C(x, y, 3, '#d84a2a') + C(x, y, 1.2, '#e8c040')).join(''),
    front: C(50, 60, 3, '#e8c040'),
    hat: P('M30 26 Q30 8 50 8 Q70 8 70 26 Q60 20 50 20 Q40 20 30 26 Z', '#ffffff', { stroke: '#c9ced6' }) + L('M32 24 Q50 14 68 24', '#d84a2a', 2),
  }),
  kid({
    hair: { style: 'short', c: '#e8c878' },
    legs: legs('#1a2a6a', 150),
    feet: shoes('upturned', '#8a5a30'),
    lower: '',
    arms: arms('#2a4aaa', { cuff: '#d8202a' }),
    body: P('M30 58 Q50 52 70 58 L78 166 L22 166 Z', '#2a4aaa') +
      rect(22, 146, 56, 6, { fill: '#d8202a' }) + rect(22, 152, 56, 5, { fill: '#f2c420' }) + rect(22, 157, 56, 4, { fill: '#d8202a' }) +
      rect(29, 100, 42, 6, { fill: '#d8202a' }) + rect(29, 103, 42, 2, { fill: '#f2c420' }) +
      L('M50 58 L50 100', '#d8202a', 3) + L('M47 58 L47 90 M53 58 L53 90', '#f2c420', 1.2),
    front: P('M30 58 Q50 74 70 58 L70 64 Q50 80 30 64 Z', '#d8202a') + L('M32 64 Q50 78 68 64', '#f2c420', 2),
    // The four winds hat: a red band and a soft crown of blue cloth, stuffed
    // with down, that falls round the head in four rounded points.
    hat: P('M32 20 Q24 18 19 24 Q13 28 12 22 Q12 14 22 9 Q34 2 50 2 Q66 2 78 9 Q88 14 88 22 Q87 28 81 24 Q76 18 68 20 Z', '#2a4aaa', { stroke: '#1a2a7a', sw: 1.2 }) +
      C(15, 23, 4.5, '#2a4aaa', { stroke: '#1a2a7a', sw: 1.2 }) + C(85, 23, 4.5, '#2a4aaa', { stroke: '#1a2a7a', sw: 1.2 }) +
      P('M38 20 Q36 6 50 5 Q64 6 62 20 Q56 24 50 24 Q44 24 38 20 Z', '#3a5ac0', { stroke: '#1a2a7a', sw: 1.2 }) +
      L('M50 7 L50 22 M24 12 Q34 12 40 18 M76 12 Q66 12 60 18', '#d8202a', 1.4) + E(38, 8, 8, 2.5, '#6a8ae0', { opacity: 0.7 }) +
      rect(29, 20, 42, 8, { r: 2, fill: '#d8202a' }) + rect(29, 22.5, 42, 1.6, { fill: '#f2c420' }) + rect(29, 25, 42, 1.2, { fill: '#2a8a3a' }),
  }),
];

// France, Brittany: the tall lace coiffe of the Bigouden country over a black
// velvet dress embroidered in orange; the round hat with velvet ribbons and
// the embroidered waistcoat.
const embroidery = (d, c = '#f28c1e') => L(d, c, 2.5) + L(d, '#f2d040', 1, { dash: '2 3' });
const france = [
  kid({
    hair: { style: 'none', c: '#3a2a1a' },
    legs: legs('#1a1a1a'),
    feet: shoes('shoe', '#1a1a1a'),
    lower: skirt('#1a1a1a', 178) + embroidery('M20 168 Q50 176 80 168') + embroidery('M22 160 Q50 168 78 160') +
      P('M38 102 L62 102 L64 166 L36 166 Z', '#ffffff', { opacity: 0.92 }) + L('M36 164 L64 164', '#c9ced6', 2, { dash: '2 2' }),
    arms: arms('#1a1a1a', { cuff: '#f28c1e' }),
    body: torso('#1a1a1a') + embroidery('M36 64 Q50 74 64 64') + embroidery('M38 74 Q50 84 62 74') + embroidery('M40 84 Q50 92 60 84'),
    front: P('M36 56 Q50 64 64 56 L64 60 Q50 68 36 60 Z', '#ffffff'),
    hat: P('M33 24 Q33 14 50 14 Q67 14 67 24 Q60 20 50 20 Q40 20 33 24 Z', '#2a1a10') +
      P('M40 20 L38 -22 Q50 -28 62 -22 L60 20 Z', '#ffffff', { stroke: '#b8c0cc' }) +
      L('M41 8 L59 8 M40 -4 L60 -4 M40 -16 L60 -16', '#c9ced6', 1, { dash: '2 2' }) + L('M36 24 Q30 46 34 56 M64 24 Q70 46 66 56', '#ffffff', 2.5),
  }),
  kid({
    hair: { style: 'short', c: '#5a3a1a' },
    legs: '',
    feet: shoes('shoe', '#1a1a1a'),
    lower: trousers('#2a2a32', 204),
    arms: arms('#1a1a1a', { cuff: '#f28c1e' }),
    body: torso('#ffffff') + P('M30 58 L44 58 L42 108 L30 108 Z M70 58 L56 58 L58 108 L70 108 Z', '#1a1a1a') +
      embroidery('M42 60 L40 106') + embroidery('M58 60 L60 106') + buttons(44, 72, 3, 10, '#f2d040', 1.4),
    hat: E(50, 17, 30, 5, '#1a1a1a') + P('M37 17 Q37 5 50 5 Q63 5 63 17 Z', '#1a1a1a') + rect(37, 11, 26, 4, { fill: '#3a3a5a' }) +
      L('M63 14 Q76 22 78 40 M62 15 Q72 26 71 44', '#3a3a5a', 2.5),
  }),
];

// The United Kingdom: the school uniform with its blazer and tie, and an
// umbrella; in Scotland, the kilt of a tartan with its sporran and socks.
function tartan(x, y, w, h, base, lines) {
  let s = rect(x, y, w, h, { fill: base });
  for (let k = 0; k * 8 < w; k++) s += rect(x + k * 8 + 2, y, 3, h, { fill: lines[0], opacity: 0.7 });
  for (let k = 0; k * 8 < h; k++) s += rect(x, y + k * 8 + 2, w, 3, { fill: lines[0], opacity: 0.7 });
  for (let k = 0; k * 16 < w; k++) s += rect(x + k * 16 + 6, y, 0.8, h, { fill: lines[1] });
  for (let k = 0; k * 16 < h; k++) s += rect(x, y + k * 16 + 6, w, 0.8, { fill: lines[1] });
  return s;
}
const royaumeUni = [
  kid({
    hair: { style: 'shoulder', c: '#a85a2a' },
    legs: legs(SKIN, 150) + rect(37, 170, 11, 32, { fill: '#ffffff' }) + rect(52, 170, 11, 32, { fill: '#ffffff' }),
    feet: shoes('shoe', '#111111'),
    lower: P('M31 102 L69 102 L74 156 L26 156 Z', '#6a6a70') + L('M36 110 L32 154 M44 110 L42 154 M56 110 L58 154 M64 110 L68 154', '#4a4a50', 1.2),
    arms: arm(-1, 16, 106, '#6a1a2a') + arm(1, 84, 106, '#6a1a2a'),
    body: torso('#ffffff') + P('M30 58 L44 58 L46 110 L30 110 Z M70 58 L56 58 L54 110 L70 110 Z', '#6a1a2a') +
      L('M44 58 L46 110 M56 58 L54 110', '#e8c040', 1.2) + P('M60 74 L68 74 L68 84 Q64 88 60 84 Z', '#e8c040'),
    front: P('M47 58 L53 58 L54 88 L50 94 L46 88 Z', '#1a2a4a') + L('M46.5 66 L53.5 62 M46 76 L54 72 M46 86 L54 82', '#e8c040', 1.5),
    hold: L('M84 106 L84 200', '#1a1a1a', 2.5) + L('M84 200 q0 6 5 6 q5 0 5 -5', '#1a1a1a', 2.5) + P('M80 110 L88 110 L86 180 L84 186 L82 180 Z', '#1a1a1a'),
  }),
  kid({
    hair: { style: 'short', c: '#d8a040' },
    legs: legs(SKIN, 150) + rect(37, 166, 11, 36, { fill: '#e8e2d0' }) + rect(52, 166, 11, 36, { fill: '#e8e2d0' }) +
      rect(36, 166, 4, 10, { fill: '#c42020' }) + rect(60, 166, 4, 10, { fill: '#c42020' }),
    feet: shoes('shoe', '#111111'),
    lower: tartan(29, 102, 42, 54, '#1e4a2e', ['#14244a', '#e8c040']) + P('M29 102 L71 102 L71 108 L29 108 Z', '#1a1a1a'),
    arms: arms('#1a1a1a', { cuff: '#ffffff' }),
    body: torso('#ffffff') + P('M30 58 L44 58 L42 100 L30 100 Z M70 58 L56 58 L58 100 L70 100 Z', '#1a1a1a') + buttons(40, 70, 3, 8, '#c9ced6', 1.3) + buttons(60, 70, 3, 8, '#c9ced6', 1.3),
    front: P('M44 58 L50 62 L56 58 L56 64 L50 61 L44 64 Z', '#1a1a1a') +
      P('M42 108 L58 108 L60 130 Q50 136 40 130 Z', '#f4f0e8', { stroke: '#8a6a4a' }) + dots([[45, 122], [50, 124], [55, 122]], 2, '#1a1a1a'),
    hat: P('M30 22 Q32 8 50 10 Q68 8 70 22 Z', '#14244a') + tartan(30, 18, 40, 4, '#c42020', ['#ffffff', '#14244a']) +
      L('M70 20 Q78 26 76 36 M70 20 Q74 30 70 38', '#14244a', 2),
  }),
];

// Greece: the Evzone guard before the Parliament, in the white pleated
// fustanella, with red shoes and a big black pompom; the Amalia dress with
// its velvet jacket and its cap with a long tassel.
const grece = [
  kid({
    hair: { style: 'braids', c: '#2a1a10' },
    legs: '',
    feet: shoes('shoe', '#3a1a1a'),
    lower: P('M31 102 L69 102 L82 204 Q50 212 18 204 Z', '#f4ecd8') + L('M20 196 Q50 206 80 196', '#d8a020', 3) + L('M22 188 Q50 198 78 188', '#d8a020', 1),
    arms: arms('#7a1a2a', { cuff: '#d8a020' }),
    body: torso('#ffffff') + P('M30 58 L44 58 L40 100 L30 100 Z M70 58 L56 58 L60 100 L70 100 Z', '#7a1a2a') +
      L('M44 58 Q46 80 40 100 M56 58 Q54 80 60 100', '#d8a020', 2) + L('M33 70 q4 4 0 8 M67 70 q-4 4 0 8', '#d8a020', 1.5),
    hat: P('M36 18 Q36 6 50 6 Q64 6 64 18 Z', '#a81a2a') + L('M58 8 Q72 14 72 40', '#d8a020', 2.5) + C(72, 42, 3, '#d8a020'),
  }),
  kid({
    hair: { style: 'short', c: '#2a1a10' },
    legs: legs('#ffffff', 150) + rect(36, 170, 13, 4, { fill: '#111111' }) + rect(51, 170, 13, 4, { fill: '#111111' }) +
      L('M37 174 l-3 10 M63 174 l3 10', '#111111', 2.5),
    feet: shoes('pompom', '#b81a1a'),
    lower: P('M31 102 L69 102 L82 160 Q50 166 18 160 Z', '#ffffff', { stroke: '#c9ced6' }) +
      [0, 1, 2, 3, 4, 5, 6, 7, 8].map((k) => L(`M${33 + k * 4.3} 104 L${20 + k * 7.5} 161`, '#c9ced6', 1)).join('') + rect(30, 100, 40, 6, { fill: '#d8a020' }),
    arms: arms('#ffffff', { width: 15 }),
    body: torso('#ffffff') + P('M30 58 L44 58 L42 104 L30 104 Z M70 58 L56 58 L58 104 L70 104 Z', '#1a2a4a') +
      L('M36 66 q5 6 0 12 q-5 6 0 12 M64 66 q-5 6 0 12 q5 6 0 12', '#d8a020', 1.5),
    hat: P('M33 20 Q34 6 50 6 Q66 6 67 20 Z', '#b81a1a') + L('M64 10 Q82 20 80 60', '#111111', 3) + E(80, 66, 3, 8, '#111111'),
  }),
];

// Ireland: the thick hand-knitted jumpers of the Aran islands, cream, with
// their cables, diamonds and moss stitch; a tweed cap and a tweed skirt.
function aran(x0, x1, y0, y1) {
  let s = '';
  const mid = (x0 + x1) / 2;
  for (let y = y0; y < y1; y += 8) s += L(`M${mid - 3} ${y} q6 4 0 8 M${mid + 3} ${y} q-6 4 0 8`, '#c8b890', 1.4);
  for (const x of [x0 + 6, x1 - 6]) for (let y = y0; y < y1; y += 6) s += L(`M${x - 3} ${y} L${x} ${y + 3} L${x + 3} ${y}`, '#c8b890', 1.2);
  for (const x of [mid - 10, mid + 10]) for (let y = y0 + 2; y < y1; y += 12) s += P(`M${x} ${y} l4 5 l-4 5 l-4 -5 Z`, 'none', { stroke: '#c8b890', sw: 1.1 });
  return s;
}
const irlande = [
  kid({
    hair: { style: 'long', c: '#b8501a' },
    legs: legs('#5a4a3a', 150),
    feet: shoes('shoe', '#3a2a1a'),
    lower: skirt('#6a5a7a', 168, 12) + L('M26 120 L74 120 M24 134 L76 134 M22 148 L78 148 M20 162 L80 162', '#8a7a5a', 1.2, { dash: '2 2' }) +
      L('M40 104 L36 168 M50 104 L50 170 M60 104 L64 168', '#5a4a6a', 1.2),
    arms: arms('#f2ead2', { width: 13, cuff: '#e2d8b8' }),
    body: P('M28 58 Q50 50 72 58 L72 110 L28 110 Z', '#f2ead2') + aran(28, 72, 62, 104) + rect(28, 104, 44, 6, { fill: '#e2d8b8' }),
    front: P('M38 56 Q50 64 62 56 L62 60 Q50 68 38 60 Z', '#e2d8b8'),
  }),
  kid({
    hair: { style: 'short', c: '#b8501a' },
    legs: '',
    feet: shoes('boot', '#4a3020'),
    lower: trousers('#7a5a3a', 200) + L('M38 120 L38 196 M44 120 L44 196 M56 120 L56 196 M62 120 L62 196', '#6a4a2a', 1),
    arms: arms('#f2ead2', { width: 13, cuff: '#e2d8b8' }),
    body: P('M27 58 Q50 50 73 58 L73 112 L27 112 Z', '#f2ead2') + aran(27, 73, 62, 106) + rect(27, 106, 46, 6, { fill: '#e2d8b8' }),
    front: P('M36 54 Q50 62 64 54 L64 60 Q50 68 36 60 Z', '#e2d8b8'),
    hat: P('M28 24 Q30 10 50 10 Q70 10 72 20 Q80 22 78 26 L28 27 Z', '#7a6a4a') + L('M30 16 L70 16 M30 21 L74 21', '#5a4a30', 0.8, { dash: '1.5 1.5' }),
  }),
];

// Italy: Milan's fashion, and the carnival of Venice: the long black cape,
// the tricorne and the white mask; a gown with a mask on a stick.
const italie = [
  kid({
    hair: { style: 'bun', c: '#3a2010' },
    legs: '',
    feet: shoes('shoe', '#5a1a4a'),
    lower: P('M34 100 L66 100 L90 200 Q50 212 10 200 Z', '#6a2a8a') + P('M42 100 L58 100 L66 202 Q50 206 34 202 Z', '#e8d070', { opacity: 0.9 }) +
      L('M14 194 Q50 206 86 194', '#e8d070', 3) + dots([[50, 130], [50, 150], [50, 170], [50, 190]], 2.5, '#6a2a8a'),
    arms: arm(-1, 16, 104, '#6a2a8a', { cuff: '#ffffff' }) + arm(1, 78, 50, '#6a2a8a', { cuff: '#ffffff' }),
    body: torso('#6a2a8a') + P('M40 62 L60 62 L50 104 Z', '#e8d070') + L('M44 70 L56 70 M45 80 L55 80 M47 90 L53 90', '#6a2a8a', 1.5),
    front: P('M34 58 Q50 66 66 58 L66 62 Q50 70 34 62 Z', '#ffffff'),
    hold: L('M80 56 L90 84', '#8a6a2a', 2) + P('M62 44 Q70 36 78 42 Q86 36 94 44 Q90 54 80 50 Q70 54 62 44 Z', '#e8d070', { stroke: '#8a6a2a' }) +
      E(71, 45, 3, 2, '#3a2a1a') + E(86, 45, 3, 2, '#3a2a1a') + P('M92 40 q8 -10 4 -18 q-4 10 -6 16 Z', '#ffffff'),
  }),
  kid({
    hair: { style: 'short', c: '#3a2010' },
    legs: legs('#1a1a1a', 150),
    feet: shoes('buckle', '#111111'),
    lower: '',
    arms: arms('#1a1a1a', { cuff: '#ffffff', rx: 80, ry: 96 }),
    back: P('M30 56 Q50 50 70 56 L86 196 Q50 204 14 196 Z', '#1a1a1a'),
    body: torso('#ffffff') + P('M30 58 L46 58 L40 190 L22 190 Z M70 58 L54 58 L60 190 L78 190 Z', '#1a1a1a') + L('M44 64 L56 64', '#ffffff', 3),
    front: P('M32 54 Q50 66 68 54 L70 64 Q50 76 30 64 Z', '#2a2a2a'),
    hat: P('M16 22 Q30 0 50 6 Q70 0 84 22 Q66 16 50 30 Q34 16 16 22 Z', '#1a1a1a') + L('M18 21 Q34 16 50 29 Q66 16 82 21', '#e8d070', 1.5),
    hold: P('M72 90 Q80 78 90 82 Q96 92 90 104 Q82 110 76 104 Q70 98 72 90 Z', '#ffffff', { stroke: '#b8c0cc' }) + E(78, 92, 2.5, 1.5, '#3a3a3a') + E(87, 90, 2.5, 1.5, '#3a3a3a'),
  }),
];

// Luxembourg: the dancing procession of Echternach, in white shirts, the
// dancers holding white handkerchiefs between them.
const luxembourg = [
  kid({
    hair: { style: 'braids', c: '#8a5a2a' },
    feet: shoes('shoe', '#1a1a1a'),
    lower: skirt('#2a2a3a', 168, 14),
    arms: arm(-1, 14, 104, '#ffffff') + arm(1, 90, 66, '#ffffff'),
    body: torso('#ffffff') + L('M50 60 L50 104', '#d8dce4', 1.2) + buttons(52, 66, 4, 10, '#d8dce4', 1.3),
    front: P('M40 56 L50 64 L60 56 L56 62 L50 68 L44 62 Z', '#e8ecf2'),
    hold: P('M90 66 Q104 60 118 66 L116 80 Q104 74 92 80 Z', '#ffffff', { stroke: '#b8c0cc' }),
  }),
  kid({
    hair: { style: 'short', c: '#6a4a2a' },
    legs: '',
    feet: shoes('shoe', '#1a1a1a'),
    lower: trousers('#2a2a3a', 204),
    arms: arm(-1, 10, 66, '#ffffff') + arm(1, 86, 104, '#ffffff'),
    body: torso('#ffffff') + L('M50 60 L50 104', '#d8dce4', 1.2) + buttons(52, 66, 4, 10, '#d8dce4', 1.3) + rect(30, 100, 40, 6, { fill: '#1a1a1a' }),
    front: P('M40 56 L50 64 L60 56 L56 62 L50 68 L44 62 Z', '#e8ecf2'),
    hold: P('M-18 66 Q-4 60 10 66 L8 80 Q-4 74 -16 80 Z', '#ffffff', { stroke: '#b8c0cc' }),
  }),
];

// The Netherlands, Volendam: the lace cap with its wings, a coral necklace,
// the striped apron and wooden clogs; wide black trousers with silver
// buttons, a striped shirt and a round cap.
const paysBas = [
  kid({
    hair: { style: 'none', c: '#3a2a1a' },
    legs: legs('#1a1a1a'),
    feet: shoes('clog', '#f2c420') + dots([[38, 204], [62, 204]], 2.2, '#d8202a') + dots([[35, 206], [65, 206]], 1.2, '#3a8a3a'),
    lower: skirt('#1a1a1a', 176) + P('M37 102 L63 102 L67 170 L33 170 Z', '#3a5aa8') +
      [0, 1, 2, 3, 4, 5].map((k) => P(`M${38 + k * 4.4} 102 L${35 + k * 5.6} 170 L${37.5 + k * 5.6} 170 L${40 + k * 4.4} 102 Z`, '#1a1a1a')).join(''),
    arms: arms('#1a1a1a'),
    body: torso('#1a1a1a') + P('M36 60 L64 60 L62 92 L38 92 Z', '#f4ecd8') +
      [[42, 68], [58, 68], [50, 76], [44, 84], [56, 84]].map(([x, y], k) => C(x, y, 3, ['#d84a6a', '#e8a020', '#3a8a4a'][k % 3])).join(''),
    front: dots([[38, 58], [42, 60], [46, 61], [50, 61.5], [54, 61], [58, 60], [62, 58]], 2.2, '#c42020'),
    hat: P('M27 42 Q22 6 50 2 Q78 6 73 42 Q70 22 50 20 Q30 22 27 42 Z', '#ffffff', { stroke: '#b8c0cc' }) +
      P('M50 2 L44 -16 Q50 -20 56 -16 Z', '#ffffff', { stroke: '#b8c0cc' }) +
      P('M27 34 Q14 24 10 14 Q22 18 30 28 Z M73 34 Q86 24 90 14 Q78 18 70 28 Z', '#ffffff', { stroke: '#b8c0cc' }),
  }),
  kid({
    hair: { style: 'fringe', c: '#e8c878' },
    legs: '',
    feet: shoes('clog', '#f2c420') + dots([[38, 204], [62, 204]], 2.2, '#d8202a') + dots([[35, 206], [65, 206]], 1.2, '#3a8a3a'),
    lower: P('M30 100 L70 100 L76 198 L52 198 L50 130 L48 198 L24 198 Z', '#1a1a1a') + dots([[42, 108], [58, 108]], 3, '#d8dce4'),
    arms: arms('#1a1a1a'),
    body: torso('#ffffff') + [0, 1, 2, 3, 4].map((k) => rect(42, 62 + k * 8, 16, 3.5, { fill: '#c42020' })).join('') +
      P('M30 58 L42 58 L42 104 L30 104 Z M70 58 L58 58 L58 104 L70 104 Z', '#1a1a1a'),
    hat: P('M30 24 Q30 6 50 6 Q70 6 70 24 Z', '#1a1a1a') + rect(29, 20, 42, 6, { r: 3, fill: '#2a2a2a' }),
  }),
];

// Portugal: the Minho dress, red skirt, embroidered apron, headscarf and heavy
// necklaces of gold filigree; the bull herder of the Ribatejo, his green and
// red stocking cap and red waistcoat.
const portugal = [
  kid({
    hair: { style: 'shoulder', c: '#2a1a10' },
    feet: shoes('shoe', '#1a1a1a'),
    lower: skirt('#c42020', 174) + L('M20 166 Q50 176 80 166', '#1a1a1a', 5) + embroidery('M20 166 Q50 176 80 166', '#3aa845') +
      P('M37 102 L63 102 L66 160 L34 160 Z', '#1a1a1a') + [[44, 116], [56, 126], [44, 138], [56, 148]].map(([x, y], k) =>
        C(x, y, 3.5, ['#e8c040', '#3aa845', '#d84a6a', '#4a8ad8'][k]) + C(x, y, 1.3, '#ffffff')).join(''),
    arms: arms('#ffffff', { cuff: '#c42020' }),
    body: torso('#ffffff') + P('M34 66 L66 66 L66 104 L34 104 Z', '#c42020') + embroidery('M36 70 L64 70', '#e8c040'),
    front: L('M38 58 Q50 74 62 58', '#e8b020', 2) + L('M36 60 Q50 82 64 60', '#e8b020', 2) + L('M35 62 Q50 90 65 62', '#e8b020', 2) +
      P('M50 92 Q44 86 47 83 Q50 82 50 85 Q50 82 53 83 Q56 86 50 92 Z', '#e8b020'),
    hat: P('M28 34 Q26 8 50 8 Q74 8 72 34 Q66 18 50 18 Q34 18 28 34 Z', '#e8a020') + dots([[40, 14], [50, 11], [60, 14]], 2.2, '#c42020') +
      P('M70 28 L80 40 L72 40 Z', '#e8a020'),
  }),
  kid({
    hair: { style: 'short', c: '#2a1a10' },
    legs: legs('#ffffff', 150),
    feet: shoes('shoe', '#1a1a1a'),
    lower: breeches('#1f3a7a', 158),
    arms: arms('#ffffff', { cuff: '#ffffff' }),
    body: torso('#ffffff') + P('M34 60 L66 60 L66 108 L34 108 Z', '#c42020') + buttons(50, 66, 5, 8, '#e8d070') + rect(30, 100, 40, 8, { fill: '#c42020' }),
    front: P('M42 56 L50 64 L58 56 Z', '#ffffff'),
    hat: P('M29 26 Q28 8 50 8 Q64 8 70 16 Q84 22 88 44 Q82 42 78 30 Q72 24 71 26 Z', '#1e7a2e') + rect(28, 22, 44, 6, { r: 2, fill: '#c42020' }) +
      C(88, 46, 4, '#c42020'),
    hold: L('M10 20 L22 206', '#8a6a3a', 3),
  }),
];

// Sweden at midsummer: a province's costume, red bodice, black skirt and
// striped apron, a crown of flowers; knee breeches of yellow leather, a red
// waistcoat and stockings with tassels.
const wreath = L('M28 24 Q50 6 72 24', '#3a8a3a', 5) +
  [[30, 24], [38, 16], [46, 12], [54, 12], [62, 16], [70, 24]].map(([x, y], k) => C(x, y, 3.6, ['#ffffff', '#e8c040', '#d84a6a', '#ffffff', '#8a6ad8', '#e8c040'][k])).join('');
const suede = [
  kid({
    hair: { style: 'long', c: '#f0d080' },
    feet: shoes('shoe', '#1a1a1a'),
    lower: skirt('#1a1a1a', 174) + P('M37 102 L63 102 L66 166 L34 166 Z', '#ffffff') +
      [0, 1, 2, 3, 4, 5, 6].map((k) => rect(35 - k * 0.2, 106 + k * 8.5, 30 + k * 0.4, 4.5, { fill: ['#c42020', '#e8c040', '#3a8a3a', '#1a1a1a', '#c42020', '#3a8a3a', '#e8c040'][k] })).join(''),
    arms: arms('#ffffff', { cuff: '#ffffff' }),
    body: torso('#ffffff') + P('M33 70 L67 70 L67 104 L33 104 Z', '#c42020') + L('M44 74 L56 80 L44 86 L56 92 L44 98', '#1a1a1a', 1.4),
    front: P('M38 56 Q50 64 62 56 L62 60 Q50 68 38 60 Z', '#ffffff'),
    hat: wreath,
  }),
  kid({
    hair: { style: 'fringe', c: '#f0d080' },
    legs: legs('#ffffff', 150) + L('M36 170 L40 176 M64 170 L60 176', '#c42020', 3),
    feet: shoes('buckle', '#1a1a1a'),
    lower: breeches('#d8b060', 166) + L('M32 164 L48 164 M52 164 L68 164', '#a88030', 3),
    arms: arms('#ffffff', { cuff: '#ffffff' }),
    body: torso('#ffffff') + P('M34 60 L66 60 L66 106 L34 106 Z', '#c42020') + buttons(46, 66, 5, 8, '#c9ced6') + buttons(54, 66, 5, 8, '#c9ced6'),
    front: P('M42 56 L50 64 L58 56 Z', '#ffffff'),
    hat: wreath,
  }),
];

export const COSTUMES = {
  Allemagne: allemagne, Autriche: autriche, Belgique: belgique, Danemark: danemark, Espagne: espagne,
  Finlande: finlande, France: france, 'Royaume-Uni': royaumeUni, Grèce: grece, Irlande: irlande, Italie: italie,
  Luxembourg: luxembourg, 'Pays-Bas': paysBas, Portugal: portugal, Suède: suede,
};

// A child of the costumes placed at (x, y), scale s.
export function child(x, y, s, svg) { return `<g transform="translate(${f1(x)} ${f1(y)}) scale(${s})">${svg}</g>`; }

// ----------------------------------------------------------- scenery
// Behind the children, one sign of the place: firs of the Black Forest, the
// Alps, a windmill, the midsummer pole...
const fir = (x, y, h) => P(`M${x} ${y - h} L${x + h * 0.32} ${y} L${x - h * 0.32} ${y} Z`, '#2f6a3a') + rect(x - 2, y, 4, 6, { fill: '#6a4a2a' });
export function scenery(name, w, horizon) {
  if (name === 'Allemagne') return [[20, 250, 60], [52, 246, 74], [186, 248, 64], [214, 252, 52], [150, 244, 44]].map(([x, y, h]) => fir(x, y, h)).join('');
  if (name === 'Autriche') {
    return P(`M-10 ${horizon} L50 150 L90 210 L130 130 L190 220 L250 ${horizon} Z`, '#8aa0c0') +
      P('M50 150 L38 168 L50 164 L60 172 L66 174 Z M130 130 L116 150 L128 146 L138 154 L150 158 Z', '#ffffff');
  }
  if (name === 'Danemark') {
    let s = '';
    for (let k = 0; k < 28; k++) s += L(`M${(k * 37) % w} ${80 + ((k * 53) % 150)} l-6 14`, '#6a9ac8', 1.5, { opacity: 0.6 });
    return s;
  }
  if (name === 'Espagne') return rect(150, 170, 80, 80, { fill: '#fbf6ea' }) + P('M144 172 L190 146 L236 172 Z', '#c8643a') + rect(176, 200, 18, 40, { r: 9, fill: '#6a4a2a' });
  if (name === 'Finlande') {
    return [[24, 250, 90], [196, 248, 80], [214, 252, 64]].map(([x, y, h]) => rect(x - 2.5, y - h, 5, h, { fill: '#f4f4f0' }) +
      L(`M${x - 2} ${y - h * 0.7} l3 0 M${x} ${y - h * 0.45} l3 0 M${x - 2} ${y - h * 0.25} l3 0`, '#2a2a2a', 1.5) +
      E(x, y - h, 14, 20, '#7ab84a', { opacity: 0.9 })).join('');
  }
  if (name === 'Grèce') return rect(190, 150, 22, 100, { fill: '#f4f0e0' }) + rect(186, 144, 30, 8, { fill: '#e8e2d0' }) + L('M196 154 L196 248 M201 154 L201 248 M206 154 L206 248', '#d8d2c0', 1.2);
  if (name === 'Irlande') {
    const sheep = (x, y) => E(x, y, 14, 9, '#ffffff', { stroke: '#d0d0d0' }) + E(x + 14, y - 3, 5, 4, '#2a2a2a') + rect(x - 8, y + 7, 3, 8, { fill: '#2a2a2a' }) + rect(x + 6, y + 7, 3, 8, { fill: '#2a2a2a' });
    return L(`M0 ${horizon + 6} L${w} ${horizon + 2}`, '#a8a8a0', 6, { dash: '10 3' }) + sheep(40, 236) + sheep(186, 232);
  }
  if (name === 'Pays-Bas') {
    return P('M186 250 L194 170 L210 170 L218 250 Z', '#8a5a3a') + P('M190 172 L202 156 L214 172 Z', '#5a3a2a') +
      [0, 90, 180, 270].map((a) => `<g transform="rotate(${a + 20} 202 170)">${rect(200, 120, 4, 50, { fill: '#f4ecd8' })}${rect(204, 122, 12, 44, { fill: '#ffffff', opacity: 0.8 })}</g>`).join('') + C(202, 170, 4, '#3a2a1a');
  }
  if (name === 'Suède') {
    return rect(114, 86, 5, 170, { fill: '#8a6a3a' }) + rect(88, 100, 57, 5, { fill: '#8a6a3a' }) +
      C(94, 116, 10, 'none', { stroke: '#3a8a3a', sw: 4 }) + C(139, 116, 10, 'none', { stroke: '#3a8a3a', sw: 4 }) +
      L('M116 86 L116 256', '#3a8a3a', 3, { dash: '3 4' }) + L('M90 102 L143 102', '#3a8a3a', 3, { dash: '3 4' }) + C(116, 82, 5, '#e8c040');
  }
  return '';
}
