// SPDX-License-Identifier: GPL-2.0-or-later
// The national sides of the euro coins of 2002, drawn simply: each motif in a
// 100-unit box centred at (0, 0), in dark strokes and shapes that the coin's
// engraving filter turns into its metal. Portraits are a plain profile with
// the sitter's attributes (a bun, a wig, a ruff, a cap), not likenesses.
import { text, f1 } from './lib.mjs';
import { P, L, E, C } from './costumes.mjs';

const D = '#141414', M = '#4a4a4a', H = '#f4f4f4';
const g = (x, y, body, o = {}) => `<g transform="translate(${f1(x)} ${f1(y)})${o.rotate ? ` rotate(${o.rotate})` : ''}${o.scale ? ` scale(${o.scale})` : ''}">${body}</g>`;

// ---------------------------------------------------------------- people
// A head and shoulders in profile looking left; o.hair: short, bun, wig,
// cap; o.ruff, o.laurel, o.phrygian: the attributes of the sitter.
function profile(o = {}) {
  let s = '';
  if (o.hair === 'bun') s += C(22, -24, 11, D);
  if (o.hair === 'wig') s += L('M22 -4 Q34 10 28 30', D, 6) + P('M28 26 l8 6 l-8 4 Z', D);
  s += P('M-8 36 L-6 22 Q-16 20 -18 14 L-20 8 Q-23 5 -20 2 L-22 -3 L-26 -8 Q-22 -12 -20 -16 Q-18 -32 -4 -38 Q18 -42 24 -20 Q28 -4 16 14 Q12 24 14 30 Q30 36 40 50 L-40 50 Q-30 38 -8 36 Z', M);
  s += E(8, -6, 4.5, 7, 'none', { stroke: D, sw: 1.5 }) + L('M-15 -15 l5 1', D, 1.8) + L('M-20 7 l4 0', D, 1.2);
  if (o.hair === 'short' || !o.hair) s += P('M-20 -18 Q-18 -36 -2 -40 Q20 -44 26 -20 Q28 -6 20 4 Q18 -12 12 -16 Q0 -30 -20 -18 Z', D);
  if (o.hair === 'bun') s += P('M-20 -18 Q-18 -38 0 -40 Q22 -42 26 -16 Q26 2 18 10 Q16 -10 10 -16 Q0 -30 -20 -18 Z', D) + L('M-4 -36 Q10 -34 20 -22', H, 1.2);
  if (o.hair === 'wig') s += P('M-20 -18 Q-18 -38 0 -40 Q22 -42 26 -16 Q28 0 22 8 Q14 4 14 -8 Q0 -30 -20 -18 Z', D) + C(12, -4, 6, D) + C(14, 6, 5, D);
  if (o.hair === 'cap') s += P('M-22 -20 Q-20 -42 2 -44 Q26 -44 28 -18 Q28 -2 22 6 Q20 -8 14 -14 Q0 -26 -22 -20 Z', D) + L('M-22 -20 Q2 -30 28 -16', H, 1.5);
  if (o.laurel) s += [0, 1, 2, 3, 4].map((k) => E(-16 + k * 9, -30 + Math.abs(k - 1.5) * 2, 4, 2, H, { stroke: D, sw: 0.8 })).join('');
  if (o.phrygian) s += P('M-24 -18 Q-30 -40 -8 -46 Q16 -50 26 -30 Q28 -14 22 0 Q16 -10 8 -14 Q-6 -22 -24 -18 Z M-8 -46 Q-30 -50 -34 -34 Q-26 -40 -16 -38 Z', D) + L('M-22 -20 Q0 -26 24 -14', H, 2);
  if (o.ruff) s += [-24, -12, 0, 12, 24].map((x) => E(x * 0.9, 38, 7, 5, H, { stroke: D, sw: 1 })).join('');
  if (o.pen) s += L('M30 50 L44 10', D, 2.5) + P('M44 10 Q50 -4 42 -12 Q40 2 40 12 Z', D);
  return s;
}
// A crown over a letter, the sovereign's monogram.
function monogram(letter) {
  return P('M-14 -8 L-16 -26 L-8 -16 L0 -30 L8 -16 L16 -26 L14 -8 Z', D) + C(-16, -27, 2.5, D) + C(0, -31, 2.5, D) + C(16, -27, 2.5, D) +
    text(0, 24, letter, { size: 34, fill: D });
}
// The Grand Duke: the profile on the left, the crowned monogram on the right.
const sovereign = (letter, hair) => g(-16, 0, profile({ hair }), { scale: 0.72 }) + g(30, 0, monogram(letter), { scale: 0.62 });

// ---------------------------------------------------------------- motifs
const MOTIFS = {
  // Germany: the federal eagle, the Brandenburg Gate, a twig of oak.
  eagle: () => P('M0 -34 Q-10 -36 -10 -26 L-16 -28 L-8 -20 Q-10 -12 -6 -6 L-44 -26 L-40 -14 L-46 -10 L-40 -2 L-44 4 L-34 8 L-36 14 L-8 10 L-10 26 L-22 40 L-8 36 L0 44 L8 36 L22 40 L10 26 L8 10 L36 14 L34 8 L44 4 L40 -2 L46 -10 L40 -14 L44 -26 L6 -6 Q10 -12 8 -24 Q8 -36 0 -34 Z', D) +
    C(-4, -26, 1.8, H) + L('M-30 -12 L-12 -4 M-32 0 L-12 4 M30 -12 L12 -4 M32 0 L12 4', H, 1.2),
  brandenburg: () => P('M-38 30 L38 30 L38 24 L-38 24 Z M-40 -10 L40 -10 L40 -18 L-40 -18 Z M-20 -18 L20 -18 L16 -28 L-16 -28 Z', D) +
    [-32, -20, -8, 8, 20, 32].map((x) => P(`M${x - 3} -10 L${x + 3} -10 L${x + 3} 24 L${x - 3} 24 Z`, M)).join('') +
    P('M-10 -28 L-6 -40 L0 -36 L6 -40 L10 -28 Z', D) + L('M-40 -14 L40 -14', H, 1),
  oak: () => {
    const leaf = 'M0 0 Q6 -9 12 -4 Q16 -13 22 -6 Q28 -13 33 -4 Q41 -7 44 0 Q41 7 33 4 Q28 13 22 6 Q16 13 12 4 Q6 9 0 0 Z';
    const acorn = (x, y) => E(x, y + 4, 6, 8, M, { stroke: D, sw: 1.5 }) + P(`M${x - 7} ${y} Q${x} ${y - 9} ${x + 7} ${y} Z`, D);
    return L('M-14 44 Q-6 10 4 -16', D, 3.5) + g(-4, 8, P(leaf, M, { stroke: D, sw: 1.5 }) + L('M2 0 L40 0', D, 1.2), { rotate: -130 }) +
      g(0, -4, P(leaf, M, { stroke: D, sw: 1.5 }) + L('M2 0 L40 0', D, 1.2), { rotate: -40 }) + L('M-9 24 L10 26', D, 2.5) + acorn(14, 24) + acorn(26, 14);
  },
  // Austria: Bertha von Suttner, Mozart, the Belvedere palace, a primula.
  suttner: () => profile({ hair: 'bun' }),
  mozart: () => profile({ hair: 'wig' }),
  belvedere: () => P('M-46 24 L46 24 L46 -2 L-46 -2 Z', M) + P('M-14 -2 L14 -2 L14 -20 Q0 -34 -14 -20 Z', D) +
    P('M-46 -2 L-34 -14 L-22 -2 Z M46 -2 L34 -14 L22 -2 Z', D) + P('M-50 24 L50 24 L50 30 L-50 30 Z', D) +
    [-40, -32, -24, -16, 16, 24, 32, 40].map((x) => P(`M${x - 2.5} 4 L${x + 2.5} 4 L${x + 2.5} 16 L${x - 2.5} 16 Z`, H)).join('') +
    P('M-6 24 L-6 10 Q0 4 6 10 L6 24 Z', H) + L('M-16 -2 L16 -2', H, 1),
  primula: () => L('M0 44 L0 4', D, 3) + P('M0 40 Q-26 36 -34 16 Q-14 18 0 36 Z M0 40 Q26 36 34 16 Q14 18 0 36 Z', M, { stroke: D, sw: 1 }) +
    [0, 1, 2, 3, 4].map((k) => g(0, -14, P('M0 0 Q-12 -12 -6 -22 Q0 -18 0 -14 Q0 -18 6 -22 Q12 -12 0 0 Z', M, { stroke: D, sw: 1.5 }), { rotate: k * 72 })).join('') + C(0, -14, 4, D),
  // Spain: King Juan Carlos I, Cervantes, the cathedral of Santiago.
  king: () => profile({ hair: 'short' }),
  cervantes: () => profile({ hair: 'short', ruff: true, pen: true }),
  santiago: () => P('M-30 34 L30 34 L30 0 L-30 0 Z', M) + P('M-34 34 L-20 34 L-20 -24 L-34 -24 Z M20 34 L34 34 L34 -24 L20 -24 Z', D) +
    P('M-34 -24 L-27 -44 L-20 -24 Z M20 -24 L27 -44 L34 -24 Z M-12 0 L0 -18 L12 0 Z', D) + L('M-27 -44 L-27 -50 M27 -44 L27 -50', D, 2) +
    P('M-8 34 L-8 18 Q0 10 8 18 L8 34 Z', H) + [-27, 27].map((x) => P(`M${x - 3} -16 L${x + 3} -16 L${x + 3} -6 L${x - 3} -6 Z M${x - 3} 4 L${x + 3} 4 L${x + 3} 14 L${x - 3} 14 Z`, H)).join(''),
  // Finland: cloudberries, two swans flying, the lion of the arms.
  cloudberry: () => L('M-20 40 Q-10 10 -22 -10 M-20 40 Q10 20 18 -4', D, 2.5) +
    P('M6 30 Q30 40 40 24 Q34 14 24 18 Q26 8 16 8 Q8 14 6 30 Z', M, { stroke: D, sw: 1.5 }) +
    [[-22, -20], [18, -14]].map(([x, y]) => [[0, 0], [-5, 4], [5, 4], [-5, -4], [5, -4], [0, 8], [0, -8]].map(([dx, dy]) => C(x + dx, y + dy, 3.6, M, { stroke: D, sw: 1.2 })).join('')).join('') +
    g(-4, 14, [0, 1, 2, 3, 4].map((k) => g(0, 0, E(0, -7, 4.5, 7, H, { stroke: D, sw: 1 }), { rotate: k * 72 })).join('') + C(0, 0, 3, D)),
  swans: () => [[-14, 10, 0.9], [12, -14, 1]].map(([x, y, k]) => g(x, y,
    P('M-26 10 Q-14 4 -4 6 Q4 -2 14 -6 Q20 -12 26 -10 Q22 -6 16 -2 Q8 6 2 10 Q-10 16 -26 10 Z', M, { stroke: D, sw: 1.5 }) +
    P('M-6 6 Q-16 -18 -4 -34 Q2 -18 4 4 Z M0 8 Q10 -10 26 -20 Q18 -2 6 10 Z', D), { scale: k, rotate: -10 })).join(''),
  lion: () => C(-4, -20, 14, D) + L('M6 18 Q2 4 -4 -10', M, 17) + C(-9, -22, 9, M, { stroke: D, sw: 1.5 }) + C(-13, -24, 1.8, D) +
    P('M-16 -30 L-14 -38 L-10 -32 L-7 -39 L-4 -32 L-1 -37 L0 -29 Z', D) +
    L('M6 18 L-6 40 M8 18 L18 40', M, 7) + L('M-8 40 L-16 42 M16 40 L24 42', D, 4) +
    L('M-6 -4 L-24 -2', M, 6) + L('M0 -8 L14 -26', M, 6) + L('M10 -22 L34 -46', D, 3) + L('M6 -32 L18 -22', D, 3) +
    L('M10 20 Q32 14 26 -4 Q22 -14 32 -20', D, 3) + C(33, -21, 4, D) + L('M-40 46 Q0 36 40 46', D, 3),
  // France: the tree of life in a hexagon between R and F, the Sower, Marianne.
  tree: () => P('M0 -46 L40 -23 L40 23 L0 46 L-40 23 L-40 -23 Z', 'none', { stroke: D, sw: 2.5 }) +
    L('M0 34 L0 0 M0 8 L-12 -4 M0 4 L12 -8 M0 34 L-10 40 M0 34 L10 40', D, 4) +
    [[0, -18, 16], [-16, -10, 12], [16, -12, 12], [-10, -28, 10], [10, -28, 10], [-22, 4, 8], [22, 2, 8]].map(([x, y, r]) => C(x, y, r, M, { stroke: D, sw: 1 }) + C(x - r * 0.3, y - r * 0.3, r * 0.3, H, { opacity: 0.7 })).join('') +
    text(-30, 8, 'R', { size: 14, fill: D }) + text(30, 8, 'F', { size: 14, fill: D }),
  semeuse: () => [0, 1, 2, 3, 4, 5, 6].map((k) => L(`M${f1(30 + 14 * Math.cos(Math.PI + k * 0.45))} ${f1(36 - 14 * Math.sin(k * 0.45))} l${f1(-10 * Math.cos(k * 0.45))} ${f1(-10 * Math.sin(k * 0.45))}`, M, 1.5)).join('') +
    C(30, 36, 10, M) + L('M-50 40 L50 40', D, 2) +
    P('M-6 -30 Q4 -34 6 -24 Q6 -16 0 -14 L6 -4 Q20 6 14 16 L22 40 L10 40 L6 20 Q-2 28 -10 40 L-22 40 Q-10 24 -8 10 Q-14 0 -10 -14 Q-14 -22 -6 -30 Z', M, { stroke: D, sw: 1.5 }) +
    L('M-6 -8 Q-24 -10 -36 -24', D, 4) + [[-40, -30], [-44, -22], [-36, -34], [-46, -30]].map(([x, y]) => C(x, y, 1.8, D)).join('') +
    P('M-6 -32 Q6 -40 12 -30 Q16 -24 8 -22 Q2 -28 -6 -26 Z', D),
  marianne: () => profile({ phrygian: true }),
  // Greece: Europa on the bull, the owl of Athens, Kapodistrias, a tanker.
  europa: () => P('M-40 10 Q-44 -6 -30 -10 L-32 -22 L-24 -14 Q-8 -18 20 -12 Q36 -10 40 4 L44 20 L38 20 L34 8 L30 30 L24 30 L22 10 Q0 14 -16 10 L-20 30 L-26 30 L-26 12 Q-34 18 -40 10 Z', M, { stroke: D, sw: 1.5 }) +
    L('M40 4 Q50 10 46 28', D, 2) + C(-34, -6, 1.8, D) +
    P('M-2 -16 Q-4 -30 2 -38 Q8 -40 10 -34 Q10 -28 6 -24 Q14 -20 18 -14 Z', D) + C(6, -42, 5, D) + L('M8 -28 Q20 -36 26 -46', D, 2.5) +
    L('M-44 40 Q-30 34 -16 40 T12 40 T40 40', D, 2),
  owl: () => P('M-20 36 Q-28 10 -22 -12 Q-24 -26 -14 -34 Q0 -40 14 -34 Q24 -26 22 -12 Q28 10 20 36 Z', M, { stroke: D, sw: 1.5 }) +
    C(-9, -20, 8, H, { stroke: D, sw: 1.5 }) + C(9, -20, 8, H, { stroke: D, sw: 1.5 }) + C(-9, -20, 3.5, D) + C(9, -20, 3.5, D) +
    P('M-3 -12 L3 -12 L0 -4 Z', D) + [[-8, 6], [4, 10], [-4, 18], [8, 22], [-8, 28]].map(([x, y]) => L(`M${x - 4} ${y} q4 4 8 0`, D, 1.4)).join('') +
    L('M24 -40 Q34 -30 34 -12', D, 2) + [[30, -36], [34, -26], [36, -16]].map(([x, y]) => E(x + 4, y, 5, 2.5, M, { stroke: D, sw: 1 })).join('') + L('M-30 40 L30 40', D, 3),
  kapodistrias: () => profile({ hair: 'short' }) + P('M4 -8 Q2 8 8 14 Q14 6 14 -8 Z', D) + L('M-28 44 L-14 38 L0 44', H, 2),
  tanker: () => P('M-46 8 L46 8 L40 22 L-42 22 Z', D) + P('M22 8 L22 -8 L38 -8 L38 8 Z M28 -8 L28 -18 L34 -18 L34 -8 Z', M, { stroke: D, sw: 1.2 }) +
    L('M-40 4 L18 4 M-30 4 L-30 -2 M-10 4 L-10 -2 M6 4 L6 -2', D, 2) + L('M-50 30 Q-36 24 -22 30 T6 30 T34 30 T52 30', D, 2) + P('M24 -4 L36 -4 L36 0 L24 0 Z', H),
  // Ireland: the Celtic harp.
  harp: () => P('M-22 40 L-22 -28 Q-22 -40 -12 -38 Q8 -30 24 -42 Q34 -46 32 -34 Q28 -20 -14 40 Z', 'none', { stroke: D, sw: 7 }) +
    [0, 1, 2, 3, 4, 5, 6].map((i) => L(`M${-16 + i * 6} ${f1(-30 + i * 0.6 - (i > 3 ? (i - 3) * 3.5 : 0))} L${-16 + i * 6} ${f1(34 - i * 6)}`, M, 1.5)).join(''),
  // Italy: Dante, the Vitruvian Man, Boccioni's striding figure, the Colosseum.
  dante: () => profile({ hair: 'cap', laurel: true }),
  vitruvian: () => C(0, 4, 44, 'none', { stroke: D, sw: 2 }) + P('M-36 -32 L36 -32 L36 40 L-36 40 Z', 'none', { stroke: D, sw: 2 }) +
    C(0, -22, 7, M, { stroke: D, sw: 1.5 }) + L('M0 -15 L0 14', D, 5) + L('M-36 -8 L36 -8 M-32 -28 L0 -10 L32 -28', D, 3) +
    L('M0 14 L-8 40 M0 14 L8 40 M0 14 L-24 38 M0 14 L24 38', D, 3),
  boccioni: () => P('M-30 40 L-12 40 L-12 46 L-30 46 Z M16 40 L34 40 L34 46 L16 46 Z', D) +
    L('M2 4 L-14 18 L-20 40', M, 9) + L('M6 4 L18 20 L26 40', M, 9) + L('M4 6 L-4 -22', M, 15) + E(-8, -34, 7, 8, M, { stroke: D, sw: 1.5 }) +
    P('M-14 18 Q-2 24 2 38 Q-8 30 -20 30 Z M6 -20 Q24 -18 26 -2 Q16 -8 6 -6 Z M12 10 Q30 6 36 20 Q26 18 16 20 Z M-8 -10 Q-24 -14 -28 -2 Q-18 -6 -8 -2 Z M-12 -40 Q-2 -50 6 -40 Q-2 -42 -8 -38 Z', D) +
    L('M-4 -22 Q2 -10 2 4', D, 1.5),
  colosseum: () => P('M-46 30 L-46 -10 Q0 -22 46 -4 L46 30 Q0 38 -46 30 Z', M, { stroke: D, sw: 1.5 }) +
    P('M20 -8 L46 -4 L46 -20 L34 -18 L28 -12 Z', M, { stroke: D, sw: 1.5 }) +
    [-4, 8, 20].map((y) => [-38, -26, -14, -2, 10, 22, 34].map((x) => P(`M${x - 3.5} ${y + 8} L${x - 3.5} ${y + 2} Q${x} ${y - 2} ${x + 3.5} ${y + 2} L${x + 3.5} ${y + 8} Z`, D)).join('')).join('') +
    L('M-46 2 Q0 -8 46 8 M-46 14 Q0 6 46 20', D, 1.2),
  // The sovereigns of Belgium, Luxembourg and the Netherlands.
  albert: () => profile({ hair: 'short' }),
  crownA: () => g(0, 0, monogram('A'), { scale: 1.4 }),
  henri: () => sovereign('H', 'short'),
  henri20: () => profile({ hair: 'short' }),
  beatrix: () => profile({ hair: 'bun' }),
  // Portugal: the royal seals of 1144, 1142 and 1134.
  seal1144: () => {
    let s = C(0, 0, 44, 'none', { stroke: D, sw: 2 }) + C(0, 0, 16, 'none', { stroke: D, sw: 1.5 });
    const shield = (x, y, k) => P(`M${x - 5 * k} ${y - 6 * k} L${x + 5 * k} ${y - 6 * k} L${x + 5 * k} ${y + 2 * k} Q${x} ${y + 8 * k} ${x - 5 * k} ${y + 2 * k} Z`, M, { stroke: D, sw: 1 });
    const castle = (x, y) => P(`M${x - 5} ${y + 5} L${x - 5} ${y - 3} L${x - 3} ${y - 3} L${x - 3} ${y - 6} L${x - 1} ${y - 6} L${x - 1} ${y - 3} L${x + 1} ${y - 3} L${x + 1} ${y - 6} L${x + 3} ${y - 6} L${x + 3} ${y - 3} L${x + 5} ${y - 3} L${x + 5} ${y + 5} Z`, D);
    s += shield(0, 0, 1) + shield(0, -10, 0.8) + shield(0, 10, 0.8) + shield(-10, 0, 0.8) + shield(10, 0, 0.8);
    for (let k = 0; k < 12; k++) {
      const a = (k * Math.PI) / 6, x = 30 * Math.sin(a), y = -30 * Math.cos(a);
      s += k % 2 ? castle(x, y) : shield(x, y, 0.8);
    }
    return s;
  },
  seal1142: () => C(0, 0, 44, 'none', { stroke: D, sw: 2 }) + C(0, 0, 36, 'none', { stroke: D, sw: 1 }) +
    L('M0 -30 L0 30 M-30 0 L30 0', D, 6) + [[0, -30], [0, 30], [-30, 0], [30, 0]].map(([x, y]) => C(x, y, 6, M, { stroke: D, sw: 1.5 })).join('') +
    [[-18, -18], [18, -18], [-18, 18], [18, 18]].map(([x, y]) => C(x, y, 5, 'none', { stroke: D, sw: 2 }) + C(x, y, 1.8, D)).join('') + C(0, 0, 8, M, { stroke: D, sw: 1.5 }),
  seal1134: () => C(0, 0, 44, 'none', { stroke: D, sw: 2 }) + C(0, 0, 28, 'none', { stroke: D, sw: 1.5 }) +
    L('M0 -22 L0 22 M-22 0 L22 0', D, 4) + L('M-14 -14 L14 14 M14 -14 L-14 14', D, 1.5) +
    Array.from({ length: 16 }, (_, k) => C(36 * Math.sin((k * Math.PI) / 8), -36 * Math.cos((k * Math.PI) / 8), 2.2, D)).join(''),
};
export const MOTIF_NAMES = Object.keys(MOTIFS);

// A motif drawn to fill a circle of radius r at (cx, cy), through the
// engraving filter of the coin's metal.
export function coinMotif(name, cx, cy, r, metal) {
  const draw = MOTIFS[name];
  if (!draw) throw new Error(`no coin motif ${name}`);
  return `<g filter="url(#eng-${metal})" transform="translate(${f1(cx)} ${f1(cy)}) scale(${(r / 50).toFixed(4)})">${draw()}</g>`;
}
